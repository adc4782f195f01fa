/*
 * Reads colour ramps from XML and turns markup that names them into SVG with real colours. The
 * constructor fills the ramps once; painting then looks for each ramp's name in the markup, puts
 * that ramp's definitions in front and swaps its dollar names for colours. A dollar sign that
 * survives all ramps is an error.
 */
#include "Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace bake {

Palette::Palette(const Path& file) {
    pugi::xml_document document;
    LoadXml(file, document);
    for (const pugi::xml_node ramp : document.document_element().children("Ramp")) {
        const auto text = [&](const char* name) { return ramp.attribute(name).value(); };
        _ramps.push_back({text("name"), text("light"), text("base"), text("dark"), text("line")});
    }
}

std::string Palette::Paint(std::string markup) const {
    std::string definitions;
    for (const Ramp& ramp : _ramps) {
        // A plain text search: a name inside a longer word counts too, which merely adds
        // definitions that nothing uses.
        if (markup.find(ramp.name) == markup.npos) continue;
        definitions += Definitions(ramp);
        for (const auto& [shade, colour] :
             {std::pair{"light", ramp.light}, {"base", ramp.base}, {"dark", ramp.dark}, {"line", ramp.line}}) {
            markup = ReplaceAll(std::move(markup), fmt::format("${}.{}", ramp.name, shade), colour);
        }
    }
    // This has to follow the loop, once the known names are gone; a misspelt $rde.base is then cut
    // out up to the next quote, semicolon or space and reported.
    if (const size_t at = markup.find('$'); at != markup.npos) {
        throw std::runtime_error("unknown colour " + markup.substr(at, markup.find_first_of("\"; ", at) - at));
    }
    return "<defs>" + definitions + "</defs>" + markup;
}

bool Palette::HasGradient(const std::string& id) const {
    // These ids must match the two gradients that Definitions writes.
    return std::ranges::any_of(_ramps, [&](const Ramp& ramp) { return id == ramp.name || id == ramp.name + "-ball"; });
}

std::string Palette::Definitions(const Ramp& ramp) {
    const std::string stops =
        fmt::format(R"(<stop stop-color="{}"/><stop offset=".5" stop-color="{}"/><stop offset="1" stop-color="{}"/>)",
                    ramp.light, ramp.base, ramp.dark);
    // Doubled braces come out as single ones, as CSS needs them.
    return fmt::format(R"(
<linearGradient id="{0}" x2="0" y2="1">{1}</linearGradient>
<radialGradient id="{0}-ball" cx=".38" cy=".28" r=".8">{1}</radialGradient>
<style>
.{0} {{fill: url(#{0}); stroke: {5}}}
.{0}-ball {{fill: url(#{0}-ball); stroke: {5}}}
.{0}-flat {{fill: {3}; stroke: {5}}}
.{0}-fill {{fill: url(#{0}); stroke: none}}
.{0}-light {{fill: {2}; stroke: none}}
.{0}-base {{fill: {3}; stroke: none}}
.{0}-dark {{fill: {4}; stroke: none}}
.{0}-ink {{fill: {5}; stroke: none}}
.{0}-line {{fill: none; stroke: {5}}}
</style>)",
                       ramp.name, stops, ramp.light, ramp.base, ramp.dark, ramp.line);
}

}  // namespace bake
