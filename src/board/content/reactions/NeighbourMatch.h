#pragma once

namespace pawlora {

class ISlotContent;

/// Whether a match is what destroys the content.
bool IsMatched(const ISlotContent& content);

/// Whether a match destroys `content` in the slot of `witness` or in one of the four beside it. A witness that is
/// being destroyed itself sees nothing.
bool IsMatchedBeside(const ISlotContent& content, const ISlotContent& witness);

}  // namespace pawlora
