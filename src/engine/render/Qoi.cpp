/*
 * Decodes a QOI picture from a stream in strips, so that the whole picture is never held at once.
 * The decoder keeps its last pixel, its table of seen pixels and any unfinished run between
 * strips, so the strips must be filled in order from the top.
 */
#include "engine/render/Qoi.h"

namespace engine {

namespace {

constexpr int StripRows = 24;

class Decoder {
public:
    explicit Decoder(std::istream& stream) : _bytes(*stream.rdbuf()) {}

    PixelSize ReadHeader() {
        constexpr uint32_t magic = 0x716F6966;
        if (Word() != magic) throw std::invalid_argument("not a QOI picture");
        const PixelSize size{static_cast<int>(Word()), static_cast<int>(Word())};
        Byte();  // The number of channels,
        Byte();  // and the colour space.
        return size;
    }

    void Fill(std::span<Pixel> pixels) {
        while (!pixels.empty()) {
            if (_repeats == 0) ReadChunk();
            // A run may cross strips: with 62 repeats and room for 10, the other 52 open the next
            // strip.
            const size_t count = std::min(_repeats, pixels.size());
            std::fill_n(pixels.begin(), count, _pixel);
            pixels = pixels.subspan(count);
            _repeats -= count;
        }
    }

private:
    enum Tag { Index = 0x00, SmallChange = 0x40, LumaChange = 0x80, Run = 0xC0, Rgb = 0xFE, Rgba = 0xFF };

    void ReadChunk() {
        const int first = Byte(), value = first & 0x3F;
        _repeats = 1;
        // The two whole-byte tags also carry the top bits of a run, so they are told apart first.
        // That leaves runs the values 0 to 61, for 1 to 62 pixels.
        switch (first >= Rgb ? first : first & 0xC0) {
            case Rgb: _pixel = {Byte(), Byte(), Byte(), _pixel.A}; break;
            case Rgba: _pixel = {Byte(), Byte(), Byte(), Byte()}; break;
            case Index: _pixel = _seen[value]; break;
            case Run: _repeats += value; break;
            // Each two-bit field stands for -2 to 1, so 0x7F adds 1 to all three colours.
            case SmallChange: Change((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2); break;
            case LumaChange: {
                const int green = value - 32, others = Byte();
                // Red and blue are relative to green: 0xA5 then 0x97 gives green 5, red 5 + 9 - 8
                // = 6 and blue 5 + 7 - 8 = 4.
                Change(green + (others >> 4) - 8, green, green + (others & 15) - 8);
            }
        }
        _seen[(_pixel.R * 3 + _pixel.G * 5 + _pixel.B * 7 + _pixel.A * 11) % _seen.size()] = _pixel;
    }

    // Sums wrap round, so 255 plus 1 gives 0; alpha stays.
    void Change(int red, int green, int blue) {
        _pixel.R += red;
        _pixel.G += green;
        _pixel.B += blue;
    }

    uint8_t Byte() {
        const int byte = _bytes.sbumpc();
        // Compared as an int, since a byte of 0xFF is valid data.
        if (byte == EOF) throw std::invalid_argument("the picture is cut short");
        return static_cast<uint8_t>(byte);
    }

    uint32_t Word() {
        uint32_t word = 0;
        // The highest byte comes first.
        for (int i = 0; i < 4; ++i) word = word << 8 | Byte();
        return word;
    }

    std::streambuf& _bytes;
    Pixel _pixel{.A = 255};
    size_t _repeats = 0;
    std::array<Pixel, 64> _seen;
};

}  // namespace

void DecodeQoi(std::istream& stream, PixelSize size, const StripSink& sink, int rows) {
    Decoder decoder(stream);
    if (decoder.ReadHeader() != size) throw std::invalid_argument("the picture has another size than expected");
    Bitmap strip(size.Width, StripRows);
    // Whole strips are decoded, so 30 rows asked of a tall picture give 48. The strip is filled
    // again on the next turn, so the sink must use or copy it before it returns.
    for (int top = 0; top < std::min(size.Height, rows); top += StripRows) {
        if (size.Height - top < StripRows) strip = Bitmap(size.Width, size.Height - top);
        decoder.Fill(strip.Pixels);
        sink(top, strip);
    }
}

}  // namespace engine
