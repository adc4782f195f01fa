/*
 * Tests how the REST client builds, queues, repeats and caches requests, with a web that records
 * each one and gives the answer set at that moment. A test sets the configuration and the answer,
 * starts the client, runs frames and then compares the recorded requests, the callbacks that ran
 * and the files left in the cache. Starting again over the same storage stands for a restart of
 * the game. The later tests put a storage that is written from another thread, or a real folder
 * and a killed process, in the place of the plain memory files.
 */
#include "net/rest/RestClient.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/http/HeadlessHttp.h"
#include "engine/platform/storage/DiskStorage.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Files in memory that another thread may write, as a device's are, with a record of who read or changed which.
class WatchedStorage final : public Storage {
public:
    // One recorded operation: the thread that asked for it, and a verb and a file name with a
    // space between them, which lets a test cut out the verb.
    struct Change {
        std::thread::id Thread;
        std::string What;
    };

    bool Exists(const std::string& name) const override {
        const std::scoped_lock lock(_mutex);
        return _files.Exists(name);
    }
    std::optional<std::string> Read(const std::string& name) const override {
        const std::scoped_lock lock(_mutex);
        // Noted even though the method is const, which is why the list is mutable. A read is noted
        // before it is tried, while writes, renames and removals are noted only once they have
        // succeeded.
        _changes.push_back({std::this_thread::get_id(), "read " + name});
        return _files.Read(name);
    }
    std::vector<std::string> List(const std::string& folder) const override {
        const std::scoped_lock lock(_mutex);
        return _files.List(folder);
    }
    void Write(const std::string& name, std::string_view bytes) override {
        const std::scoped_lock lock(_mutex);
        _files.Write(name, bytes);
        Record("write " + name);
    }
    std::size_t Append(const std::string& name, std::string_view bytes) override {
        const std::scoped_lock lock(_mutex);
        return _files.Append(name, bytes);
    }
    void Rename(const std::string& name, const std::string& newName) override {
        const std::scoped_lock lock(_mutex);
        _files.Rename(name, newName);
        Record("rename " + name);
    }
    void Remove(const std::string& name) override {
        const std::scoped_lock lock(_mutex);
        // Thrown before the file is touched, so a refused removal leaves the file in place and no
        // record.
        if (_refusesRemovals) throw StorageError("cannot remove " + name + ": permission denied");
        _files.Remove(name);
        Record("remove " + name);
    }
    void CreateFolder(const std::string& folder) override {
        const std::scoped_lock lock(_mutex);
        _files.CreateFolder(folder);
    }
    bool TakesWritesFromAnotherThread() const override { return true; }

    // The test thread flips this while the writer may be at work, hence the lock. A write still
    // under way may see either state, so tests let the writer finish before they change it.
    void SetFull(bool isFull) {
        const std::scoped_lock lock(_mutex);
        _files.IsFull = isFull;
    }
    void RefuseRemovals() {
        const std::scoped_lock lock(_mutex);
        _refusesRemovals = true;
    }
    // Returns a copy, so the caller can go through it without holding the lock.
    std::vector<Change> Changes() const {
        const std::scoped_lock lock(_mutex);
        return _changes;
    }

private:
    // The caller must hold the mutex already. Locking here as well would lock it twice on one
    // thread, which a plain mutex does not allow.
    void Record(std::string what) { _changes.push_back({std::this_thread::get_id(), std::move(what)}); }

    mutable std::mutex _mutex;
    MemoryStorage _files;
    bool _refusesRemovals = false;
    mutable std::vector<Change> _changes;
};

struct RestClientTest : WorldTest {
    RestClientTest() {
        // The answer is read anew at each request, so a test can change it between two attempts of
        // the same request.
        web.Answer = [this](const HttpRequest& request) {
            sent.push_back(request);
            return answer;
        };
    }

    // Destroys the present client before it makes the next, while the files, the writer and the
    // secrets stay. A second call is therefore a restart that finds whatever the first client left
    // in its cache.
    RestClient& Start() { return client.emplace(configuration, web, writer, secrets); }

    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const HttpRequest& request : sent) urls.push_back(request.Url);
        return urls;
    }

    // The folder's name comes from the hash of the configured address, "/". The names listed can
    // be passed straight to the storage's Read and Write.
    std::vector<std::string> CacheFiles() const {
        return files.List(fmt::format("cached/{}", RequestCache::Hash("/")));
    }

    // With the address "/", the endpoint "a" is sent to "/a". The interval is five seconds, and
    // the times that the tests run for are chosen around it.
    RestClientConfiguration configuration{.ProductionConfiguration = {"/"}, .ResendInterval = "00:00:05"};
    HttpResponse answer{200, "{}"};
    std::vector<HttpRequest> sent;
    HeadlessHttp web;
    MemoryStorage files;
    SaveWriter writer{files};
    SecureSettings secrets{writer, "password", "salt"};
    // Declared last and so destroyed first, before the web, the writer and the secrets that it was
    // given.
    std::optional<RestClient> client;
};

// The first path parameter tries a step up, a placeholder and a query. Its dots, slash, braces and
// question mark are all percent-encoded, so "{1}" inside it stays text and is not replaced by 42.
// In the query, "&" becomes %26 and "é" its two UTF-8 bytes, %C3%A9.
TEST_F(RestClientTest, ParametersCannotChangeWhereARequestGoes) {
    configuration.ProductionConfiguration.contentType = ContentType::Form;
    Start().MakeRequest({.Endpoint = "accounts/{0}/to/{1}",
                         .Method = "POST",
                         .PathParams = {"../{1}?x", "42"},
                         .QueryParams = {{"a", "1&b"}, {"c", "é"}},
                         .Body = Json::Object({{"k", 1}}),
                         .AuthToken = "t"});
    EXPECT_EQ(sent.at(0).Url, "/accounts/%2E%2E%2F%7B1%7D%3Fx/to/42?a=1%26b&c=%C3%A9");
    EXPECT_EQ(sent[0].Body, R"(data={"k":1})");
    EXPECT_THAT(sent[0].Headers, ElementsAre(testing::Pair("Content-Type", "application/json"),
                                             testing::Pair("Authorization", "Bearer t")));
}

// The first request goes out inside MakeRequest, before any frame, and the next ones follow one a
// frame. "late" arrives while "c" is still queued, yet is not sent behind it: after 4 seconds it
// is still waiting, and after 5.1 the interval of five has passed.
TEST_F(RestClientTest, ARunSendsOneRequestAFrameAndLatecomersWaitForTheNext) {
    Start().MakeRequest({"a"});
    client->MakeRequest({"b"});
    client->MakeRequest({"c"});
    EXPECT_THAT(Urls(), ElementsAre("/a"));
    RunFrames(1);
    EXPECT_THAT(Urls(), ElementsAre("/a", "/b"));
    client->MakeRequest({"late"});
    RunSeconds(4);
    EXPECT_THAT(Urls(), ElementsAre("/a", "/b", "/c"));
    RunSeconds(1.1f);
    EXPECT_EQ(Urls().back(), "/late");
}

TEST_F(RestClientTest, EachOutcomeRunsItsOwnCallbacks) {
    const ExpectedErrors expected{"[GameAPI] Response code: 404", "[GameAPI] Response code: 302"};
    configuration.DoesRequireJsonResponse = true;
    Start();
    // Game time stands still here, so the repeats below come only if the client waits on unscaled
    // time.
    Time::SetScale(0);
    // A page that is not JSON runs no callback at all, as JSON is required. A code with a callback
    // of its own runs that one alone, without "failure" or "any". The empty response counts as a
    // network error, and with a retry count of 2 it is met three times: the first attempt and two
    // repeats.
    const std::pair<HttpResponse, const char*> cases[] = {
        {{200, "{}"}, "success any "},
        {{200, "<html>"}, ""},
        {{404}, "failure any "},
        {{302}, "failure any "},
        {{409}, "409 "},
        {{308}, "308 "},
        {{}, "network any network any network any "},
    };
    for (const auto& [response, outcome] : cases) {
        answer = response;
        std::string ran;
        // The callbacks hold a reference to this round's string, so every attempt has to be over
        // before the round ends. Twenty seconds leave room for two waits of five.
        const auto note = [&ran](const char* what) { return [&ran, what] { ran += what; }; };
        client->MakeRequest({.RetryCount = 2})
            .OnSuccess(note("success "))
            .OnFailure(note("failure "))
            .OnNetworkError(note("network "))
            .OnCode(409, note("409 "))
            .OnCode(308, note("308 "))
            .OnAny(note("any "));
        RunSeconds(20);
        EXPECT_EQ(ran, outcome) << response.Status;
    }
}

TEST_F(RestClientTest, ARequestThatIsGivenUpIsNotSentAgainAndRunsNothingMore) {
    answer = {};
    bool isWanted = true;
    int outcomes = 0;
    // The condition is asked again before a repeat. The first failure is reported while it holds;
    // afterwards five retries are left and the web would answer 200, but nothing more is sent or
    // called.
    Start().MakeRequest({.Endpoint = "a", .RetryCount = 5}).OnlyWhile([&] { return isWanted; }).OnAny([&] {
        ++outcomes;
    });
    RunFrames(2);
    ASSERT_EQ(outcomes, 1);
    isWanted = false;
    answer = {200, "{}"};
    RunSeconds(20);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(outcomes, 1);
}

TEST_F(RestClientTest, WithTheNetworkSwitchedOffARequestFailsAfterASecond) {
    RestUtils::IsNetworkEnabled() = false;
    bool hasFailed = false;
    Start().MakeRequest({}).OnNetworkError([&] { hasFailed = true; });
    // The two runs stand on either side of one second: no failure by 0.9, and one by 1.1. The
    // request never reaches the web.
    RunSeconds(0.9f);
    EXPECT_FALSE(hasFailed);
    RunSeconds(0.2f);
    EXPECT_TRUE(hasFailed);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RestClientTest, CachedRequestsAreSecretAndAreSentInOrderAfterARestartUntilTheySucceed) {
    const ExpectedErrors expected{"cached request is damaged"};
    configuration.IsCachedByDefault = true;
    answer = {};
    Start();
    for (const char* name : {"a", "b", "c", "d", "e"})
        client->MakeRequest({.Endpoint = name, .Body = 7, .AuthToken = "hunter2"});
    // One second is enough for all five requests to be tried and to fail, and too short for a
    // repeat.
    RunSeconds(1);
    const std::vector<std::string> cached = CacheFiles();
    EXPECT_THAT(*files.Read(cached.at(0)), Not(testing::HasSubstr("hunter2")));
    // Cutting off the first byte damages the third file, which is the one for "c". After the
    // restart it is skipped and renamed with ".damaged", and the others are still sent in their
    // order.
    files.Write(cached.at(2), files.Read(cached[2])->substr(1));

    sent.clear();
    answer = {200};
    Start();
    RunSeconds(20);
    EXPECT_THAT(Urls(), ElementsAre("/a", "/b", "/d", "/e"));
    EXPECT_EQ(sent[0].Body, "7");
    EXPECT_THAT(CacheFiles(), ElementsAre(cached[2] + ".damaged"));
}

// Offline, a cached request waits in its file between attempts; one that could not be written waits in memory.
TEST_F(RestClientTest, ACachedRequestGoesOutWholeAtEveryAttemptAndKeepsItsCount) {
    const ExpectedErrors expected{"CACHING FATAL ERROR!"};
    configuration.IsCachedByDefault = true;
    answer = {};
    int failures = 0;
    Start()
        .MakeRequest(
            {.Endpoint = "a", .Method = "POST", .Body = Json::Object({{"k", 1}}), .AuthToken = "t", .RetryCount = 2})
        .OnNetworkError([&] { ++failures; });
    // The storage is full only while "b" is added. The file of "a" is already written, so "b"
    // alone has to live in memory.
    files.IsFull = true;
    client->MakeRequest({.Endpoint = "b", .Method = "POST", .Body = 8, .RetryCount = 1});
    files.IsFull = false;
    RunSeconds(30);
    // "a" has two retries and so three attempts, "b" has one and so two, which gives a, b, a, b,
    // a. Only the failures of "a" are counted.
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(Urls(), ElementsAre("/a", "/b", "/a", "/b", "/a"));
    for (const HttpRequest& request : sent) {
        EXPECT_EQ(request.Body, request.Url == "/a" ? R"({"k":1})" : "8");
        // "a" carries an authorization header beside the content type, and "b" has no token. The
        // sizes show that the token survives the way through the file.
        EXPECT_EQ(request.Headers.size(), request.Url == "/a" ? 2u : 1u);
    }

    sent.clear();
    answer = {200};
    Start();
    RunSeconds(20);
    // Using up its retries did not remove the file of "a", so the next start sends it again. "b"
    // never had a file and ends with its run.
    EXPECT_THAT(Urls(), ElementsAre("/a"));
    EXPECT_THAT(CacheFiles(), testing::IsEmpty());
}

TEST_F(RestClientTest, QuittingNeitherRepeatsNorLosesACachedRequest) {
    configuration.IsCachedByDefault = true;
    Start().MakeRequest({"delivered"});
    RunFrames(1);
    answer = {};
    client->MakeRequest({"failed"});
    World::Current().Quitting.Invoke();
    // Made after the quit was announced, so this run does not send it. It is only kept for the
    // next one.
    client->MakeRequest({"last"});
    EXPECT_THAT(Urls(), ElementsAre("/delivered", "/failed"));

    sent.clear();
    answer = {200};
    Start();
    RunSeconds(20);
    EXPECT_THAT(Urls(), ElementsAre("/failed", "/last"));
}

// On a device the frame never waits for a cached request's file: the save writer writes it, reads it back for each
// attempt, and removes it once the request has succeeded, in that order. Only the start reads the files in the frame.
// Until the writer has said that the file is written, the request stays in memory too, and one that the device
// refused is reported then.
TEST_F(RestClientTest, ACachedRequestsFileIsWrittenAndRemovedAwayFromTheFrameLoop) {
    const ExpectedErrors expected{"CACHING FATAL ERROR!"};
    configuration.IsCachedByDefault = true;
    // The secrets still lie in the fixture's own files, so what is recorded here comes from the
    // request cache alone.
    WatchedStorage device;
    // A frame here takes no time, so each waits for the disk as a frame of the game would not need to.
    const auto play = [&](SaveWriter& onDevice, float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1);
            onDevice.Finish();
        }
    };
    answer = {};
    {
        SaveWriter onDevice(device);
        client.emplace(configuration, web, onDevice, secrets);
        client->MakeRequest({.Endpoint = "a", .Method = "POST", .Body = 1, .RetryCount = 2});
        // The file of "a" must be on the device before it fills up, and the refusal of "b" must
        // have happened before there is room again.
        onDevice.Finish();
        device.SetFull(true);
        client->MakeRequest({.Endpoint = "b", .Method = "POST", .Body = 2, .RetryCount = 2});
        onDevice.Finish();
        device.SetFull(false);
        // Twelve seconds hold the attempts at about 0, 5 and 10 seconds. "b" is sent whole each
        // time, from memory, because its file was refused.
        play(onDevice, 12);
        EXPECT_THAT(Urls(), ElementsAre("/a", "/b", "/a", "/b", "/a", "/b"));
        for (const HttpRequest& request : sent) EXPECT_EQ(request.Body, request.Url == "/a" ? "1" : "2");
        // The client refers to the writer of this block, so it has to go before the block ends.
        client.reset();
    }

    sent.clear();
    answer = {200};
    {
        SaveWriter onDevice(device);
        client.emplace(configuration, web, onDevice, secrets);
        play(onDevice, 6);
        EXPECT_THAT(Urls(), ElementsAre("/a"));
        EXPECT_THAT(device.List(fmt::format("cached/{}", RequestCache::Hash("/"))), testing::IsEmpty());
        client.reset();
    }
    std::vector<std::string> changes;
    std::vector<std::string> inTheFrame;
    for (const WatchedStorage::Change& change : device.Changes()) {
        const std::string what = change.What.substr(0, change.What.find(' '));
        // The test's own thread is the one that runs the frames. The single read found on it is
        // the second start taking in the file of "a"; the write and the removal came from the
        // writer's thread.
        if (change.Thread == std::this_thread::get_id()) inTheFrame.push_back(what);
        if (what != "read") changes.push_back(what);
    }
    EXPECT_THAT(changes, ElementsAre("write", "remove"));
    EXPECT_THAT(inTheFrame, ElementsAre("read"));
}

// Each says why, as an error: a file left behind sends its request again at the next start.
TEST_F(RestClientTest, ACachedRequestsFileThatCannotBeWrittenOrRemovedIsReportedWithTheReason) {
    const ExpectedErrors expected{"CACHING FATAL ERROR! cannot write cached/", "no space left",
                                  "UNCACHING FATAL ERROR! cannot remove cached/", "permission denied"};
    WatchedStorage device;
    SaveWriter onDevice(device);
    RequestCache cache(onDevice, secrets.FileCipher(), "/");
    device.SetFull(true);
    cache.Add({"refused"});
    onDevice.Finish();
    // There is room again only once the writer has finished, as the refused write happens on its
    // thread at a time of its own.
    device.SetFull(false);
    const std::string kept = cache.Add({"kept"});
    onDevice.Finish();
    device.RefuseRemovals();
    cache.Remove(kept);
    onDevice.Finish();
    EXPECT_THAT(device.List(fmt::format("cached/{}", RequestCache::Hash("/"))), ElementsAre(kept));
}

// The writer replaces each file whole, so a kill at any moment leaves every request that was cached readable, and
// nothing half written among them.
TEST_F(RestClientTest, AKillWhileRequestsAreCachedLeavesEachFileWholeOrNone) {
    const TempFolder folder;
    DiskStorage device(folder.Path());
    const std::string folderName = fmt::format("cached/{}", RequestCache::Hash("/"));
    for (int round = 0; round < 10; ++round) {
        // Files from earlier rounds stay in the folder, so a new one shows only as a larger count.
        const std::size_t before = device.List(folderName).size();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // A fork carries over only the calling thread, so the child makes its own writer. The
            // parent makes one only after the child is dead.
            SaveWriter onDevice(device);
            RequestCache cache(onDevice, secrets.FileCipher(), "/");
            // The loop has no end, so the child never returns into the test framework and stops
            // only when it is killed.
            for (int turn = 0;; ++turn) {
                // The lengths run from 20,000 to 20,006, and each divided by 1000 gives 20, which
                // is what the check below expects of a whole body.
                const std::string file = cache.Add({.Endpoint = "e", .Body = std::string(20'000 + turn % 7, 'x')});
                if (turn % 3 == 0) cache.Remove(file);
                onDevice.Update();
            }
        }
        // The kill comes at a different moment of the writing in each round. A file seen once may be gone by the next
        // look, as every third is removed, so the first sight is what counts.
        bool hasWritten = false;
        for (int wait = 0; wait < 10'000 && !hasWritten; ++wait) {
            hasWritten = device.List(folderName).size() > before;
            if (!hasWritten) usleep(1000);
        }
        // Between 0 and 6.3 milliseconds, in steps of 0.7, after the first new file was seen.
        usleep(round * 700);
        kill(game, SIGKILL);
        // Waiting makes sure that the child has stopped writing before the folder is read. The
        // check for a file comes after it, so that a failure leaves no child running.
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(hasWritten);
        SaveWriter onDevice(device);
        RequestCache cache(onDevice, secrets.FileCipher(), "/");
        for (const std::string& file : cache.Files()) {
            const std::optional<RestRequest> request = cache.Read(file);
            ASSERT_TRUE(request) << file;
            EXPECT_EQ(request->Body.As<std::string>().size() / 1000, 20u);
        }
    }
}

TEST_F(RestClientTest, TheCacheFolderIsNamedByTheAddressesHashAndMadeWithTheClient) {
    // These values are fixed because the hash names a folder on the device. With another result,
    // the client would look in a new folder and miss the requests waiting in the old one.
    EXPECT_EQ(RequestCache::Hash(""), 371857150);
    EXPECT_EQ(RequestCache::Hash("abc"), 1099313834);
    for (const bool isCached : {false, true}) {
        configuration.IsCachedByDefault = isCached;
        // Emptied in each round, so the second cannot pass on the folder that the first one made.
        files = {};
        Start();
        EXPECT_TRUE(files.Exists(fmt::format("cached/{}", RequestCache::Hash("/")))) << isCached;
    }
}

TEST_F(RestClientTest, AResendIntervalMustBeATimeSpan) {
    // A bare number is refused, unlike "00:00:05". The constructor throws, so no client is left
    // behind.
    configuration.ResendInterval = "5";
    EXPECT_THROW(Start(), std::invalid_argument);
}

}  // namespace
}  // namespace pawlora
