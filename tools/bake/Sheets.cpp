/*
 * Loads SVG sheets into a library of named pieces and builds for each sprite a small document with
 * the pieces it needs. Loading runs in two passes: first the sheets are cut into pieces, with
 * data-for variants expanded and ids derived from the keys; then each piece's references are
 * resolved against the full set and noted in `uses`. Building follows those notes from a sprite
 * through all it uses, joins the markup and has the palette paint it. Faults in a sheet's content
 * are reported with its path.
 */
#include "Sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "Palette.h"

namespace bake {
namespace {

constexpr float DefaultPixelsPerUnit = 0.75f;
constexpr float DefaultBackdropPixelsPerUnit = 0.55f;
constexpr std::string_view SharedSheet = "shared";

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// One copy of the element for each column of its data-for="tone: red blue; size: 1 2", with {tone} and {size} filled
/// in.
std::vector<std::string> Variants(pugi::xml_node element) {
    const std::vector<std::string> rows = Split(element.attribute("data-for").value(), ';');
    // Taken off before printing, so that no copy carries it on.
    element.remove_attribute("data-for");
    std::vector<std::string> variants{Markup(element)};
    for (const std::string& row : rows) {
        const size_t colon = row.find(':');
        const auto values = Split(std::string_view(row).substr(colon + 1), row.find('|') == row.npos ? ' ' : '|');
        // The first row sets the number of copies and later rows must match it. Rows advance
        // together: red goes with 1 and blue with 2, giving two copies, not four.
        if (&row == &rows.front()) variants.resize(values.size(), Markup(element));
        // A missing colon is npos, and npos + 1 is 0, so the split above took the whole row and
        // this check still gets its turn.
        if (colon == row.npos || values.size() != variants.size()) {
            throw std::runtime_error(fmt::format("data-for \"{}\" needs a name and {} values", row, variants.size()));
        }
        for (size_t i = 0; i < values.size(); ++i) {
            variants[i] = ReplaceAll(std::move(variants[i]), "{" + row.substr(0, colon) + "}", values[i]);
        }
    }
    return variants;
}

/// Replaces each name that follows `opening` with what `rename` makes of it.
template <class Rename>
void RenameAfter(std::string& markup, std::string_view opening, Rename rename) {
    for (size_t at = markup.find(opening); at != markup.npos; at = markup.find(opening, at)) {
        at += opening.size();
        const size_t length = markup.find_first_of("\")", at) - at;
        markup.replace(at, length, rename(markup.substr(at, length)));
    }
}

/// A symbol or a child of <defs>.
struct Piece {
    std::string sheet, folder, markup;
    std::set<std::string> uses;
};

/// Pieces are keyed by sprite name, or by "<sheet>/<id>" for definitions, which only their own sheet sees.
/// The sheets outside any folder count as one, which all see.
class Library {
public:
    explicit Library(const Path& art) : _palette(art / "palette.xml") {
        for (const Path& file : FilesBelow(art, ".svg")) {
            pugi::xml_document document;
            LoadXml(file, document);
            const Path sheet = file.lexically_relative(art);
            Blaming(sheet, [&] { AddSheet(document.document_element(), sheet); });
        }
        // Needs all sheets loaded, since a piece may refer to one from a later file. Link alters
        // just the piece's values, never the keys, so the map can be walked meanwhile.
        for (auto& [key, piece] : _pieces) Link(key, piece);
    }

    std::vector<Sprite> Sprites() const {
        std::vector<Sprite> sprites = _sprites;
        for (Sprite& sprite : sprites) {
            Blaming(_pieces.at(sprite.name).sheet, [&] { sprite.svg = _palette.Paint(Body(sprite.name)); });
        }
        return sprites;
    }

private:
    static void Blaming(const Path& sheet, auto action) {
        try {
            action();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Art/{}: {}", sheet.string(), error.what()));
        }
    }

    static std::string IdOf(const std::string& key) { return ReplaceAll(key, "/", "--"); }

    void AddSheet(pugi::xml_node root, const Path& sheet) {
        for (const pugi::xml_node definitions : root.children("defs")) {
            for (const pugi::xml_node definition : definitions) AddVariants(definition, sheet);
        }
        // Goes before the root itself may become a symbol, whose markup would otherwise hold the
        // definitions a second time.
        while (root.remove_child("defs")) {
        }
        // A sheet without symbols is one sprite named after its file; renaming the root makes
        // AddVariants treat it as such.
        if (root.attribute("viewBox") && !root.child("symbol")) {
            root.set_name("symbol");
            root.prepend_attribute("id") = sheet.stem().c_str();
            AddVariants(root, sheet);
        }
        for (pugi::xml_node symbol : root.children("symbol")) {
            // The root is not kept in the pieces, so what it sets for its symbols has to be copied
            // to them; a symbol's own value wins.
            for (const char* inherited : {"data-scale", "stroke-width"}) {
                if (root.attribute(inherited) && !symbol.attribute(inherited)) {
                    symbol.append_copy(root.attribute(inherited));
                }
            }
            AddVariants(symbol, sheet);
        }
    }

    void AddVariants(pugi::xml_node source, const Path& sheet) {
        for (const std::string& variant : Variants(source)) {
            pugi::xml_document document;
            document.load_string(variant.c_str());
            pugi::xml_node element = document.document_element();
            const bool isSprite = element.name() == std::string_view("symbol");
            const Path privateTo = sheet.has_parent_path() ? sheet : Path(SharedSheet);
            // In ui/buttons.svg, symbol ok gets the key ui/ok and definition shine gets
            // ui/buttons.svg/shine. In a sheet at the top they would be ok and shared/shine.
            const std::string key = (isSprite ? sheet.parent_path() : privateTo) / element.attribute("id").value();
            if (isSprite) {
                _sprites.push_back(Describe(element, key, sheet.parent_path()));
                // As a plain group it keeps its own coordinates wherever it is used.
                element.set_name("g");
            }
            element.remove_attribute("id");
            element.append_attribute("id") = IdOf(key).c_str();
            if (!_pieces.emplace(key, Piece{sheet, sheet.parent_path(), Markup(element)}).second) {
                throw std::runtime_error(key + " is defined twice");
            }
        }
    }

    static Sprite Describe(pugi::xml_node symbol, const std::string& name, const std::string& folder) {
        const std::vector<float> box = Numbers(symbol.attribute("viewBox").value());
        const std::vector<float> borders = Numbers(symbol.attribute("data-slice").as_string("0 0 0 0"));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::runtime_error(name + " needs a viewBox");
        if (borders.size() != 4) throw std::runtime_error(name + ": data-slice is \"left top right bottom\"");

        Sprite sprite{.name = name, .folder = folder, .left = box[0], .top = box[1], .width = box[2], .height = box[3]};
        std::ranges::copy(borders, sprite.borders.begin());
        sprite.backdrop = symbol.attribute("data-backdrop").as_bool();
        sprite.pixelsPerUnit = symbol.attribute("data-scale")
                                   .as_float(sprite.backdrop ? DefaultBackdropPixelsPerUnit : DefaultPixelsPerUnit);
        return sprite;
    }

    /// Points the piece's references at unique ids. The rest are the palette's gradients or lie within the piece.
    void Link(const std::string& key, Piece& piece) const {
        std::set<std::string> inner;
        const auto innerId = [&](const std::string& id) { return IdOf(key) + "--" + id; };
        // Must cover the whole piece before a reference is resolved, as a reference may stand
        // before its id. Within ui/ok, the id glow becomes ui--ok--glow; the piece's own id stays.
        RenameAfter(piece.markup, " id=\"",
                    [&](const std::string& id) { return id == IdOf(key) ? id : innerId(*inner.insert(id).first); });
        const auto resolve = [&](const std::string& id) {
            if (inner.contains(id)) return innerId(id);
            // The first match wins: the own sheet, the shared sheet, a sprite of the same folder,
            // then a full sprite name.
            for (const std::string& other :
                 {piece.sheet + "/" + id, fmt::format("{}/{}", SharedSheet, id), piece.folder + "/" + id, id}) {
                // Skipping its own key lets ui/ok refer to #ok and reach the sprite ok at the top
                // instead of itself.
                if (other != key && _pieces.contains(other)) return IdOf(*piece.uses.insert(other).first);
            }
            if (_palette.HasGradient(id)) return id;
            throw std::runtime_error(fmt::format("Art/{}: {} uses the unknown #{}", piece.sheet, key, id));
        };
        RenameAfter(piece.markup, "href=\"#", resolve);
        RenameAfter(piece.markup, "url(#", resolve);
    }

    void Gather(const std::string& key, std::set<std::string>& used) const {
        // Stops at a piece already seen, which ends cycles and keeps shared pieces single.
        if (!used.insert(key).second) return;
        for (const std::string& other : _pieces.at(key).uses) Gather(other, used);
    }

    std::string Body(const std::string& name) const {
        std::set<std::string> used;
        Gather(name, used);
        std::string body = "<defs>";
        // The set is sorted, so the same pieces come out in the same order. They all sit in defs,
        // where nothing is drawn until the use element calls for the sprite.
        for (const std::string& key : used) body += _pieces.at(key).markup;
        return fmt::format(R"({}</defs><use href="#{}"/>)", body, IdOf(name));
    }

    Palette _palette;
    std::map<std::string, Piece> _pieces;
    std::vector<Sprite> _sprites;
};

}  // namespace

std::vector<Sprite> LoadSprites(const Path& art) {
    return Library(art).Sprites();
}

}  // namespace bake
