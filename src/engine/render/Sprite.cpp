#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Fields.h"

namespace engine {

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite && !name.empty()) Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    return name.empty() ? Sprite() : PerRun<Atlas>().Find(name);
}

const AtlasEntry& Sprite::Entry() const {
    static const AtlasEntry none;
    return _entry ? *_entry : none;
}

Sprite Sprite::Recoloured(Hsv change) const {
    return !_entry || change == Hsv{} ? *this : PerRun<Atlas>().Recolour(*_entry, change);
}

void ParseField(std::string_view text, Sprite& sprite) {
    sprite = Sprite::Find(text);
    if (!sprite && !text.empty()) throw std::invalid_argument("no such sprite");
}

void ParseField(std::string_view text, Hsv& change) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 3) throw std::invalid_argument("expected a hue, a saturation and a value");
    ParseField(words[0], change.Hue);
    ParseField(words[1], change.Saturation);
    ParseField(words[2], change.Value);
}

}  // namespace engine
