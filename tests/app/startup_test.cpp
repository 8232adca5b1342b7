/*
 * Checks the message and retry rule of the startup error codes, then runs a StartupSequence whose
 * steps are fakes. A case stores the codes its steps shall return with script() and calls run(),
 * which builds five steps and five loads that only write their names to log_. The console is
 * replaced by string streams, so a case can compare the printed text, the errors and the order of
 * calls. run() starts the script over but does not empty log_, out_ or err_, so a case that calls
 * it in a loop clears them before each round.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

// The index in the table is the error code, so the order of the texts matters as much as their
// wording. Code 0, success, has an empty text.
TEST(InitErrorTable, MessagesAndRetrySet) {
    const char* expected[] = {
        "",
        "Cannot connect to server.",
        "Could not initialize NX.",
        "Could not initialize the legacy archives.",
        "Missing a game file: ",
        "UI.nx has wrong version.",
        "Could not initialize GLFW.",
        "Could not initialize GLEW.",
        "Could not initialize FreeType.",
        "Failed to compile vertex shader.",
        "Failed to compile fragment shader.",
        "Failed to link shader program.",
        "Failed to validate shader program.",
        "Failed to locate shader variables.",
        "Failed to create window.",
        "Failed to initialize audio.",
        "Could not load icon.",
        "Could not load fonts.",
    };
    // 18 is the number of texts above; a new code needs a new entry and a higher bound here and in
    // the two checks after the loop.
    for (int32_t code = 0; code < 18; ++code)
        EXPECT_STREQ(init_error_message(code), expected[code]) << code;
    // Codes just past either end give an empty text, not a null pointer: EXPECT_STREQ tells the
    // two apart.
    EXPECT_STREQ(init_error_message(18), "");
    EXPECT_STREQ(init_error_message(-1), "");

    // Runs from -1 to 19, so that codes outside the table are shown to refuse a retry as well.
    for (int32_t code = -1; code < 20; ++code) {
        const bool retry = code == 1 || code == 4 || code == 5 || code == 16 || code == 17;
        EXPECT_EQ(init_error_allows_retry(code), retry) << code;
    }
}

// Drives the sequence with scripted step results and console input.
class StartupTest : public ::testing::Test {
protected:
    // results[i] lists the codes step i returns on successive calls (0 once used up).
    void script(std::vector<std::vector<int32_t>> results) { results_ = std::move(results); }

    // Replays the script from its start and returns the exit code of the sequence. The lambdas
    // hold this and an index, and do their work only inside sequence.run() at the end.
    int run(const std::string& input) {
        in_.str(input);
        // The null entry belongs to music, which shares the audio line that sound has already
        // printed.
        const char* progress_lines[] = {progress::CONNECTING, progress::LOADING_FILES, progress::CREATING_WINDOW,
                                        progress::INITIALIZING_AUDIO, nullptr};
        const char* names[] = {"session", "nx", "window", "sound", "music"};
        std::vector<StartupStep> steps;
        // Counts calls per step for this run only. Retries happen inside one run and keep
        // counting, so a script of {1} fails the first attempt and returns 0 on the second.
        calls_.assign(5, 0);
        for (size_t i = 0; i < 5; ++i) {
            steps.push_back({progress_lines[i],
                             [this, i] {
                                 const int call = calls_[i]++;
                                 log_.push_back(std::string("run ") + names_[i]);
                                 // With the script {{}, {4, 4}}, nx returns 4, 4 and then 0, while
                                 // the steps without an entry return 0 from the start.
                                 int32_t code = i < results_.size() && call < static_cast<int>(results_[i].size())
                                                    ? results_[i][call]
                                                    : 0;
                                 // Only nx carries a detail, and it does so even on success; the
                                 // sequence may print it just when the code is an error.
                                 return InitError{code, i == 1 ? "Base.nx" : ""};
                             },
                             [this, i] { log_.push_back(std::string("release ") + names_[i]); }});
            // The step lambdas read the names through this member, so it must be filled before the
            // sequence runs.
            names_[i] = names[i];
        }
        // The loads return nothing and so cannot fail; they are expected after the last step and
        // before the loop.
        std::vector<std::function<void()>> loads;
        for (const char* load : {"effects", "damage", "portals", "stage", "ui"})
            loads.push_back([this, load] { log_.push_back(load); });
        StartupSequence sequence(std::move(steps), std::move(loads), [this] { log_.push_back("loop"); }, in_, out_,
                                 err_);
        return sequence.run();
    }

    std::vector<std::vector<int32_t>> results_;
    std::vector<int> calls_;
    const char* names_[5] = {};
    std::vector<std::string> log_;
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The input is empty because a successful start asks nothing. The log ends with the loop: a
// successful run releases none of its steps.
TEST_F(StartupTest, AllStepsSucceed) {
    EXPECT_EQ(run(""), exit_normal);
    EXPECT_EQ(out_.str(),
              "[Init] Connecting to server...\n[Init] Loading game files...\n[Init] Creating window...\n"
              "[Init] Initializing audio...\n[Init] Loading game data...\n[Init] Ready.\n");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(log_, (std::vector<std::string>{"run session", "run nx", "run window", "run sound", "run music",
                                              "effects", "damage", "portals", "stage", "ui", "loop"}));
}

// Blanks before the word are skipped. The prompt ends without a line break, so the first progress
// line of the second attempt follows it on the same line.
TEST_F(StartupTest, ConnectionFailureOffersRetryAndRetryRunsEverythingAgain) {
    script({{1}});
    EXPECT_EQ(run("   retry\n"), exit_normal);
    EXPECT_EQ(err_.str(), "[Error] Cannot connect to server.\n");
    EXPECT_EQ(out_.str(),
              "[Init] Connecting to server...\nType 'retry' to try again: [Init] Connecting to server...\n"
              "[Init] Loading game files...\n[Init] Creating window...\n[Init] Initializing audio...\n"
              "[Init] Loading game data...\n[Init] Ready.\n");
    // The failed attempt is released before the next; the loop runs once.
    EXPECT_EQ(log_, (std::vector<std::string>{"run session", "release session", "run session", "run nx",
                                              "run window", "run sound", "run music", "effects", "damage",
                                              "portals", "stage", "ui", "loop"}));
}

// The word must match whole and in lower case. The log holds no release here: steps are released
// only ahead of another attempt, not when the start is given up.
TEST_F(StartupTest, AnyOtherAnswerEndsWithExitCodeOne) {
    for (const char* answer : {"Retry\n", "RETRY\n", "retryx\n", "no\n", "", "   ", "re try\n"}) {
        log_.clear();
        out_.str("");
        err_.str("");
        script({{1}});
        EXPECT_EQ(run(answer), exit_startup_failed) << answer;
        EXPECT_EQ(out_.str(), "[Init] Connecting to server...\nType 'retry' to try again: ") << answer;
        EXPECT_EQ(log_, (std::vector<std::string>{"run session"})) << answer;
    }
}

// Both answers stand on one input line, so the sequence reads word by word. nx fails twice and
// succeeds on its third call, which uses up both words.
TEST_F(StartupTest, MissingFileShowsItsNameAndRetryCanGoFurther) {
    script({{}, {4, 4}});
    EXPECT_EQ(run("retry retry\n"), exit_normal);
    EXPECT_EQ(err_.str(), "[Error] Missing a game file: Base.nx\n[Error] Missing a game file: Base.nx\n");
    // The window line can appear only once nx has succeeded, so it shows that the third attempt
    // got past the failure.
    EXPECT_NE(out_.str().find("[Init] Creating window..."), std::string::npos);
    // Each retry releases both steps of its attempt, last built first.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "release nx"), 2);
    EXPECT_EQ(std::vector<std::string>(log_.begin(), log_.begin() + 4),
              (std::vector<std::string>{"run session", "run nx", "release nx", "release session"}));
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "loop"), 1);
}

// These codes offer no retry, so the only way on is the exit prompt. Code 42 is outside the table
// and prints the error prefix with an empty text.
TEST_F(StartupTest, OtherCodesWaitForEnterAndEnd) {
    struct Case {
        size_t step;
        int32_t code;
        const char* message;
    } cases[] = {
        {2, 9, "[Error] Failed to compile vertex shader.\n"},
        {3, 15, "[Error] Failed to initialize audio.\n"},
        {4, 15, "[Error] Failed to initialize audio.\n"},
        {2, 42, "[Error] \n"},
    };
    for (const Case& c : cases) {
        log_.clear();
        out_.str("");
        err_.str("");
        // Five empty lists let every step succeed; the next line then makes just the step under
        // test fail.
        std::vector<std::vector<int32_t>> results(5);
        results[c.step] = {c.code};
        script(results);
        // The first character is no line break, and the run ends all the same.
        EXPECT_EQ(run("xyz"), exit_startup_failed);
        EXPECT_EQ(err_.str(), c.message);
        const std::string out = out_.str();
        // The exit prompt is 22 characters long, so this compares the very end of the output.
        EXPECT_EQ(out.substr(out.size() - 22), "Press Enter to exit...");
        EXPECT_EQ(out.find("Type 'retry'"), std::string::npos);
        EXPECT_EQ(out.find("[Init] Loading game data..."), std::string::npos);
        // Exactly one character is read.
        EXPECT_EQ(in_.tellg(), 1);
        EXPECT_EQ(std::count(log_.begin(), log_.end(), "loop"), 0);
    }
}

// The output goes from the audio line straight to the exit prompt, although sound succeeded and
// music is a step of its own.
TEST_F(StartupTest, MusicFailureHasNoProgressLineOfItsOwn) {
    std::vector<std::vector<int32_t>> results(5);
    results[4] = {15};
    script(results);
    run("\n");
    EXPECT_EQ(out_.str(),
              "[Init] Connecting to server...\n[Init] Loading game files...\n[Init] Creating window...\n"
              "[Init] Initializing audio...\nPress Enter to exit...");
}

// A null detail must be treated like an empty one. The release, the loads and the loop are left
// empty too, which works because a failure without a retry ends the run before any of them is
// needed.
TEST(StartupSequence, NullDetailPrintsNothingExtra) {
    std::vector<StartupStep> steps = {{progress::CONNECTING, [] { return InitError{1, nullptr}; }, {}}};
    std::istringstream in("");
    std::ostringstream out, err;
    StartupSequence sequence(std::move(steps), {}, {}, in, out, err);
    EXPECT_EQ(sequence.run(), exit_startup_failed);
    EXPECT_EQ(err.str(), "[Error] Cannot connect to server.\n");
}

}  // namespace
}  // namespace pq
