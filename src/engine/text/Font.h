#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;
class FontFace;

/// A list of font files: each character comes from the first that has it. A file is opened when it is first needed; one
/// that cannot be opened is logged once and passed over.
class Font {
public:
    Font();
    Font(Font&&) noexcept;
    ~Font();

    /// By a name that Fonts/Fonts.xml gives it. Throws ResourceError for any other.
    static const Font& Named(std::string_view name);
    /// The first that the file lists.
    static const Font& Default();

    void Describe(Fields& fields);
    bool IsNamed(std::string_view name) const { return std::ranges::count(_names, name) > 0; }

    bool Has(char32_t character) const;
    /// The first face, which draws a box, when none has the character. Throws ResourceError when no file can be opened.
    const FontFace& FaceFor(char32_t character) const;
    /// How far the letters are thickened on every side, in ems.
    float Weight() const { return _weight; }

private:
    struct Slot {
        std::unique_ptr<FontFace> Face;
        bool Unreadable = false;
    };

    /// Null for a file that cannot be opened.
    const FontFace* Face(size_t index) const;

    std::vector<std::string> _names;
    std::vector<std::string> _files;
    float _weight = 0;
    mutable std::vector<Slot> _faces;
};

}  // namespace engine
