/*
 * Feeds bytes to the game's readers, with one target for each format, and goes on to use what they
 * accept. Named builds a target; its caller takes Examples as a start and passes inputs to
 * Accepts. An input is refused by returning false, while an exception that escapes is a finding,
 * so what stands inside each try block decides which errors count. Targets keep their board,
 * driver or network loop from one input to the next.
 */
#include "endurance/trials/FuzzTarget.h"

#include <zlib.h>

#include "app/config/GameConfigManager.h"
#include "board/design/LevelDesign.h"
#include "endurance/trials/Player.h"
#include "engine/core/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Label.h"
#include "levels/play/BareBoard.h"
#include "net/client/layers/MsgLayer.h"
#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsg.h"
#include "state/GamestateModel.h"
#include "state/sync/GamestateManager.h"

namespace pawlora::endurance {
namespace {

/// A stream from the game server, in two pieces, through the framing and every message's reader.
class Frames final : public FuzzTarget {
public:
    std::vector<std::string> Examples() override {
        using namespace gameserver::NetMsg;
        std::vector<std::string> frames;
        gameserver::NetMsgBase msg(_logger);
        // Collects each message as A() completes it.
        msg.OutChunkReady = [&](auto& sent) { frames.emplace_back(sent.out_chunk.Bytes()); };
        msg.WI(IGM_PING).WI(1).WI(2).A();
        msg.WI(IGM_ACCEPT).WNPair(std::string(32, 'k')).WNPair(std::string(64, 'k')).A();
        msg.WI(IGM_CONNECTION_REJECT).WT("No").A();
        msg.WI(IGM_MESSAGE_DIALOG).W(gameserver::SMessageDialog{.text = "Hello"}).A();
        for (const int id : {IGM_SESSION, IGM_CONNECTION_RETRY}) {
            msg.WI(id);
            for (int field = 0; field < 24; ++field) msg.WI(0);
            msg.A();
        }
        msg.WI(IGM_GAME_LOGIC_MESSAGE).WT("GetGamestate").WT("{}").A();
        // Takes the GetGamestate message just sent, to wrap it in a compressed one. A message
        // added in between would be wrapped in its place.
        const std::string inner = frames.back();
        const std::string packed = Compress(inner);
        msg.WI(IGM_COMPRESSED_MESSAGE).WI(inner.size()).WI(packed.size()).WNPair(packed).A();
        return frames;
    }

    // Layer and stream are new for each input, so half a frame cannot leak into the next one.
    bool Accepts(const std::string& input) override {
        gameserver::MsgLayer layer(_loop, _logger, {}, false);
        gameserver::NetMsgBase stream(_logger);
        stream.InChunkReady = [&](auto& frame) { layer.ReadFrame(frame); };
        try {
            // The cut falls at half the length: 11 bytes arrive as 5 and 6. A frame across the cut
            // has to wait in the buffer for its second part.
            for (const std::string& piece : {input.substr(0, input.size() / 2), input.substr(input.size() / 2)}) {
                stream.in_chunk.Append(piece);
                while (stream.Parse()) continue;
            }
        } catch (const gameserver::WireError&) {
            return false;
        }
        // Bytes left over are a frame that never became whole, which counts as refused.
        return stream.in_chunk.Length() == 0;
    }

private:
    static std::string Compress(const std::string& bytes) {
        // compressBound gives room for the worst case; compress then puts the true length in
        // `size`, and the rest is cut off.
        uLongf size = compressBound(bytes.size());
        std::string packed(size, 0);
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size());
        return packed.substr(0, size);
    }

    gameserver::Logger _logger;
    gameserver::NetLoop _loop;
};

/// What the two kinds of XML share: a board on which whatever is accepted gets built, run and saved.
class BoardTarget : public FuzzTarget {
protected:
    /// Between them these have every kind of content and goal.
    static constexpr int ExampleLevels[] = {1, 8, 14, 21, 27, 33, 39, 45, 51, 57, 63, 69, 74, 78, 80};

    // Numbers are padded to three digits: level 8 is Levels/008.xml.
    static std::string DesignOf(int level) { return Resources::Read(fmt::format("Levels/{:03}.xml", level)); }

    void Run(const std::string& design) {
        constexpr int frames = 8;
        _board.Start(design);
        _board.Step(frames);
        // The XML is thrown away: writing it is the test, as it may throw.
        if (const SessionInfo* session = SessionInfo::current(); session && session->rule) session->ToXml();
    }

    BareBoard _board;
};

class Level final : public BoardTarget {
public:
    std::vector<std::string> Examples() override {
        std::vector<std::string> designs;
        for (const int level : ExampleLevels) designs.push_back(DesignOf(level));
        return designs;
    }

    bool Accepts(const std::string& input) override {
        try {
            // Parsed by itself first, so that a runtime_error counts as a refusal here, but as a
            // finding once the accepted level runs.
            LevelDesign::Parse(input, "the input");
        } catch (const std::runtime_error&) {
            return false;
        }
        // A board saved earlier must not be taken up in place of this design.
        SessionInfo::RemoveSavedSession();
        Run(input);
        return true;
    }
};

/// A saved board whose checksum is right.
class Session final : public BoardTarget {
public:
    std::vector<std::string> Examples() override {
        std::vector<std::string> saves;
        for (const int level : ExampleLevels) {
            _board.Open(DesignOf(level));
            saves.push_back(SessionInfo::current()->ToXml());
        }
        return saves;
    }

    bool Accepts(const std::string& input) override {
        // A save doesn't carry its level's design, so the level is found by its number. The
        // closing quote keeps 1 from matching 14. Saves of levels outside the examples are
        // refused.
        const auto level = std::ranges::find_if(ExampleLevels, [&](int number) {
            return input.find(fmt::format("level_number=\"{}\"", number)) != std::string::npos;
        });
        if (level == std::end(ExampleLevels)) return false;
        _board.SetLevel(DesignOf(*level));
        if (!SessionInfo::FromXml(input)) return false;

        auto& store = Service<StoredSettings>();
        store.SetString(SessionInfo::sessionSaveKey, input);
        // The checksum is made from the input itself, so a changed save isn't turned away for its
        // checksum and gets as far as being restored.
        store.SetString(SessionInfo::sessionCheckSumKey, CheckSumText(input));
        Run(DesignOf(*level));
        return true;
    }
};

/// A document of the encrypted settings, which the server may also send. What is read must be written so that it reads
/// back the same, and now and then the whole game is started with it.
class Document : public FuzzTarget {
public:
    // The driver is a member and exists before this body runs, so the services are there to use.
    // The fixed seed is for inventing the same past each time, from which the example is taken.
    explicit Document(std::string key) : _key(std::move(key)) {
        Random dice(1);
        Player(_driver, dice).InventPast(12);
        _example = Service<SecureSettings>().GetString(_key);
    }

    std::vector<std::string> Examples() override { return {_example}; }

    bool Accepts(const std::string& input) override {
        std::string written;
        try {
            // Only this first reading may refuse. A JsonError from the second one escapes as a
            // finding, because the game then cannot read what it wrote.
            written = Rewrite(input);
        } catch (const JsonError&) {
            return false;
        }
        // Compared with `written` and not with the input, which may differ in spacing and still be
        // sound.
        if (Rewrite(written) != written) throw std::logic_error("this does not read back the same: " + written);
        if (IsSampled(input)) PlayWith(input);
        return true;
    }

protected:
    // Reads the document as the game would and writes it out again. It refuses by throwing
    // JsonError; anything else thrown is a finding.
    virtual std::string Rewrite(const std::string& document) = 0;

private:
    /// Starting the game costs as much as a thousand readings.
    static bool IsSampled(const std::string& input) {
        // About one input in 64 is played. The choice hangs on the bytes alone, so an input that
        // failed is played again when repeated, and a newline at the end forces it.
        return crc32(0, reinterpret_cast<const Bytef*>(input.data()), input.size()) % 64 == 0 || input.ends_with("\n");
    }

    void PlayWith(const std::string& input) {
        // Quits before storing the document, so that nothing written on the way out can replace
        // it; the restart then loads it.
        _driver.App().Quit();
        Service<SecureSettings>().SetString(_key, input);
        _driver.Restart(false);
        for (const char* command : {"wait 0.7", "tap Play", "wait 3", "tap PlayLevel", "wait 0.5"})
            _driver.Execute(command);
    }

    std::string _key;
    std::string _example;
    drive::Driver _driver;
};

class State final : public Document {
public:
    State() : Document(std::string(GamestateManager::KEY_NAME_GAMESTATE)) {}

private:
    // Everything is built anew, so the merge starts from a fresh player and not from the last
    // input. The running game's own state is left alone.
    std::string Rewrite(const std::string& document) override {
        PlayerResources resources;
        PlayerPets pets;
        PlayerProgress progress;
        PlayerPetsResources petsResources;
        Gamestate gamestate(resources, pets, progress, petsResources);
        GamestateModel model(gamestate);
        model.DeserializeGamestate(document, KeyedLists::Merge);
        return model.SerializedGamestate();
    }
};

class Config final : public Document {
public:
    Config() : Document(std::string(GameConfigManager::KEY_NAME)) {}

private:
    std::string Rewrite(const std::string& document) override {
        // Goes through GameConfig, so the comparison covers what the game keeps and not just the
        // JSON tree.
        return Json::Parse(document).As<GameConfig>().ToJson().Dump();
    }
};

/// Rich text, measured, fitted and drawn.
class Text final : public FuzzTarget {
public:
    // The label lives in the board's world, so `_board` must stay declared before `_label`.
    Text() : _label(_board.App().GetWorld().Root().CreateChild("Text").Add<Label>()) {
        _label.GetNode().SetSize({400, 200});
    }

    std::vector<std::string> Examples() override {
        return {"Feed <color=#FF8800>Rex</color>\n<size=75%>twice-a-day</size>",
                "<material=Title>Пушок</material> 🐾 <b"};
    }

    // No text is refused; a finding has to come from an exception.
    bool Accepts(const std::string& input) override {
        _label.SetText(input);
        _label.PlainText();
        // Half the raw length, tags included, so the place may lie inside a character or past the
        // end of the plain text.
        _label.CaretPosition(input.size() / 2);
        _board.Step();
        const Vec2 size = _label.PreferredSize(400);
        // One test covers both: an infinity or NaN in either makes the sum not finite, and
        // opposite infinities add up to NaN.
        if (!std::isfinite(size.x + size.y)) throw std::logic_error("the text has no finite size");
        return true;
    }

private:
    BareBoard _board;
    Label& _label;
};

}  // namespace

// Takes the name without its dashes and builds just the target asked for, which the caller then
// owns. An unknown name throws, so the result is never null.
std::unique_ptr<FuzzTarget> FuzzTarget::Named(std::string_view name) {
    if (name == "frames") return std::make_unique<Frames>();
    if (name == "level") return std::make_unique<Level>();
    if (name == "session") return std::make_unique<Session>();
    if (name == "gamestate") return std::make_unique<State>();
    if (name == "config") return std::make_unique<Config>();
    if (name == "text") return std::make_unique<Text>();
    throw std::invalid_argument(fmt::format("nothing called \"{}\" is fuzzed", name));
}

}  // namespace pawlora::endurance
