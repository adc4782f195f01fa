#pragma once

namespace engine {

class Fields;
class Node;

/// Reads the attributes of a <Node>: where it stands, how large it is and how it is drawn.
void ReadPlacement(Fields& fields, Node& node);

}  // namespace engine
