/*
 * Turns qualified names into attribute values and back into text, runs a program with its output
 * captured, and prepares progress in which the tutorials are done. Value and Values report a bad
 * name as a test failure and carry on with a default value. Run forks, joins the child to three
 * pipes and serves them from one poll loop until both outputs have ended. The two tutorial helpers
 * work at different moments: MarkTutorialsSeen changes a store already in use, while
 * WriteReturningPlayer writes the file before a game starts.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "persistence/GameData.h"
#include "persistence/GameState.h"
#include "persistence/JsonTranslator.h"
#include "persistence/NrbfStringMessage.h"

namespace twinless::test {

AttributeValue Value(const std::string& qualified) {
    // "GemShape.dimond" splits into "GemShape" and "dimond". Without a dot both halves are the
    // whole string, as npos + 1 wraps to 0.
    auto dot = qualified.find('.');
    auto enumeration = ParseEnumeration(qualified.substr(0, dot));
    EXPECT_TRUE(enumeration) << qualified;
    if (!enumeration) return {};
    auto value = ParseMember(*enumeration, qualified.substr(dot + 1));
    EXPECT_TRUE(value) << qualified;
    return value.value_or(AttributeValue{});
}

std::vector<AttributeValue> Values(const std::vector<std::string>& qualified) {
    std::vector<AttributeValue> values;
    for (const auto& name : qualified) values.push_back(Value(name));
    return values;
}

std::string Describe(const ICollectableState& piece) {
    std::string text;
    for (const auto& [key, value] : piece.AttributeDescriptors()) {
        if (!text.empty()) text += ' ';
        text += QualifiedName(value);
    }
    return text;
}

ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input) {
    // A program that exits without reading its input closes the pipe under our write: the
    // write then fails with EPIPE and ends the input instead of killing the test with SIGPIPE.
    static const bool kBrokenPipesFailWrites = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)kBrokenPipesFailWrites;
    int inPipe[2], outPipe[2], errPipe[2];
    // Without pipes nothing is run, and the result keeps its exit code of -1.
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);  // the program under test gets the usual disposition
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        // The child must not keep its copy of the input's write end, or it would never see the end
        // of its own input.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            close(fd);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // The parent gives up the child's ends. If it kept the write ends, the reads below would never
    // report the end of the output.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    ProcessResult result;
    size_t written = 0;
    if (input.empty()) close(inPipe[1]);
    bool inOpen = !input.empty();
    bool outOpen = true, errOpen = true;
    char buffer[65536];
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        if (outOpen) fds[n++] = {outPipe[0], POLLIN, 0};
        if (errOpen) fds[n++] = {errPipe[0], POLLIN, 0};
        if (inOpen) fds[n++] = {inPipe[1], POLLOUT, 0};
        // The 30 seconds count from the last event on a pipe, not from the start, so a long run
        // that keeps writing is not cut off.
        if (poll(fds, nfds_t(n), 30000) <= 0) {
            kill(pid, SIGKILL);  // a hung program fails its test instead of hanging the suite
            break;
        }
        for (int i = 0; i < n; ++i) {
            // Any event counts, not just POLLIN: a closed pipe may report only a hang-up, and the
            // read that follows turns it into the end of that stream.
            if (!fds[i].revents) continue;
            if (fds[i].fd == inPipe[1]) {
                ssize_t w = write(inPipe[1], input.data() + written, input.size() - written);
                if (w > 0) written += size_t(w);
                if (w <= 0 || written == input.size()) {
                    close(inPipe[1]);
                    inOpen = false;
                }
                continue;
            }
            ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
            if (r <= 0) {
                close(fds[i].fd);
                (fds[i].fd == outPipe[0] ? outOpen : errOpen) = false;
            } else {
                (fds[i].fd == outPipe[0] ? result.out : result.err).append(buffer, size_t(r));
            }
        }
    }
    // A child that closed its outputs may still be reading. Closing its input lets it finish, so
    // that waitpid can return.
    if (inOpen) close(inPipe[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal is reported as 128 plus its number: a program killed above for hanging gives 128 +
    // 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

void MarkTutorialsSeen(GameState& store) {
    auto progress = store.GameProgress();
    if (!progress) return;
    for (int i = 0; i < kTutorialTypeCount; ++i) progress->SeenTutorial(TutorialType(i));
    store.SaveData(progress);
}

void WriteReturningPlayer(const std::filesystem::path& dataDir, CollectableType selected) {
    auto progress = GameData::_DefaultValue();
    progress->selectedType = selected;
    for (int t = 0; t < kTutorialTypeCount; ++t) progress->SeenTutorial(TutorialType(t));
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement. The folder must already exist.
    std::ofstream(dataDir / "gameData.dat", std::ios::binary)
        << NrbfStringMessage::Encode(JsonTranslator().TranslateToJson(progress.get()));
}

}  // namespace twinless::test
