/*
 * Turns text into one record per character, holding its code, size factor, tint and style. The
 * parser eats the text from the front, as a tag or as a run of plain text. A tag changes a stack
 * of open values; a run copies the current tops into its characters. Each kind of tag has its own
 * stack, so tags of different kinds may overlap.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Unicode.h"

namespace engine {

namespace {

// Counts both brackets. It also keeps a lone '<' from searching all the remaining text for a '>'.
constexpr size_t LongestTag = 64;
constexpr float LargestPercent = 1000;

/// The values of one kind of tag that are open, on top of the value outside them all.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outermost) : _values{outermost} {}

    const T& Current() const { return _values.back(); }
    void Open(T value) { _values.push_back(value); }
    // The outermost value stays, so Current() has something to return even after a surplus closing
    // tag.
    void Close() {
        if (_values.size() > 1) _values.pop_back();
    }

private:
    std::vector<T> _values;
};

class RichTextParser {
public:
    RichText Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.substr(0, LongestTag).find('>');
            const bool isTag = text[0] == '<' && close != std::string_view::npos && ApplyTag(text.substr(1, close - 1));
            // A refused '<' begins a plain run; searching from 1 steps past it, so the loop moves
            // on. "a<b>c" yields the runs "a" and "<b>c".
            const size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
            if (!isTag) Append(text.substr(0, length));
            text.remove_prefix(length);
        }
        return std::move(_result);
    }

private:
    void Append(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            _result.push_back({code, _scales.Current(), _tints.Current(), _styles.Current()});
        }
    }

    bool ApplyTag(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return OpenColor(value);
        if (tag.starts_with("size=")) return OpenSize(value);
        if (tag.starts_with("material=")) {
            // An unknown name opens null, the label's own style, so its closing tag still has a
            // partner.
            _styles.Open(TextStyle::Find(value));
        } else if (tag == "/material") {
            _styles.Close();
        } else if (tag == "/color") {
            _tints.Close();
        } else if (tag == "/size") {
            _scales.Close();
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::FromHex(value);
        if (color) _tints.Open(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        if (!value.ends_with('%')) return false;
        const float percent = ParseFloat(value.substr(0, value.size() - 1)).value_or(0);
        if (percent <= 0 || percent > LargestPercent) return false;
        // Sizes replace each other rather than multiply: 50% inside 50% is still 0.5.
        _scales.Open(percent / 100);
        return true;
    }

    RichText _result;
    OpenTags<float> _scales{1};
    OpenTags<std::optional<Color>> _tints{std::nullopt};
    OpenTags<const TextStyle*> _styles{nullptr};
};

}  // namespace

RichText ParseRichText(std::string_view text) {
    return RichTextParser().Parse(text);
}

RichText ParsePlainText(std::string_view text) {
    RichText result;
    for (const char32_t code : DecodeUtf8(text)) result.push_back({code});
    return result;
}

}  // namespace engine
