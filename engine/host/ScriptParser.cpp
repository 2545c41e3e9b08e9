/*
 * Turns script text into a list of commands and stops at the first line that does not fit.
 * loadScript reads the file into memory, parseScript splits each line into tokens, and a
 * LineReader checks them and fills one command. The reason for a refusal travels back through a
 * shared string, to which parseScript adds the file name and line. The caller's Script is replaced
 * only after every line has passed.
 */
#include "engine/host/ScriptParser.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Keeps whether the word stood in quotes, because commands treat the two differently: tap-text
// takes only a quoted text, and a quoted "5" is not accepted as a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and "quoted texts" (\" and \\ escape inside quotes); `#` outside quotes
// ends the line. False with the reason for an unterminated quote.
bool tokenize(const std::string& line, std::vector<Token>& tokens, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // Steps over the backslash so that the character after it is taken literally and
                // cannot close the text: "a\"b" becomes a"b. A backslash before anything else
                // stays in the text, so "a\n" keeps all three characters.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                token.text += line[i];
            }
            // The loop also stops at the end of the line; only a position still inside the line
            // means that a closing quote was found.
            if (i >= line.size()) {
                why = "the text has no closing quote";
                return false;
            }
            ++i;
            tokens.push_back(token);
        } else {
            Token token;
            // A quote does not end a word but `#` does: `wait 2#x` gives the words wait and 2,
            // while `ab"c` is a single unquoted word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                token.text += line[i++];
            tokens.push_back(token);
        }
    }
    return true;
}

// The whole word must be a number: "2s" leaves characters unread and is refused. from_chars also
// accepts "inf" and "nan", which the finite check turns away.
bool toNumber(const Token& token, double& out) {
    if (token.quoted || token.text.empty()) return false;
    const char* end = token.text.data() + token.text.size();
    auto [last, status] = std::from_chars(token.text.data(), end, out);
    return status == std::errc() && last == end && std::isfinite(out);
}

// Reads the arguments of one command into `command`; the reason in `why` when they do not fit.
class LineReader {
public:
    // Keeps references only, so the tokens, the command and the reason must outlive the reader;
    // parseScript uses it as a temporary within one expression.
    LineReader(const std::vector<Token>& tokens, ScriptCommand& command, std::string& why)
        : tokens_(tokens), command_(command), why_(why) {}

    // Needs at least the command word in the tokens, or the argument count would wrap around. In
    // each branch the count is checked first and && stops there, so no argument is indexed before
    // it is known to exist.
    bool read(const std::string& name) {
        using Kind = ScriptCommand::Kind;
        const std::size_t args = tokens_.size() - 1;
        if (name == "wait") {
            command_.kind = Kind::Wait;
            return wants(args == 1, "wait SECONDS") && seconds(1, command_.seconds);
        }
        if (name == "tap") {
            command_.kind = Kind::Tap;
            return wants(args == 2, "tap X Y") && point(1, command_.from);
        }
        if (name == "drag") {
            command_.kind = Kind::Drag;
            // Each point takes two neighbouring tokens: 1 and 2 are the start, 3 and 4 the end,
            // which leaves token 5 for the time.
            return wants(args == 5, "drag X1 Y1 X2 Y2 SECONDS") && point(1, command_.from) && point(3, command_.to) &&
                   seconds(5, command_.seconds);
        }
        if (name == "key") {
            command_.kind = Kind::Key;
            if (!wants(args == 1 && !tokens_[1].quoted, "key NAME")) return false;
            const std::optional<int> code = scriptKeyCode(tokens_[1].text);
            if (!code)
                return refuse("unknown key '" + tokens_[1].text +
                              "' (escape, return, space, backspace, left, right, up, down, f11, a-z, 0-9)");
            command_.keyCode = *code;
            return true;
        }
        if (name == "tap-text") {
            command_.kind = Kind::TapText;
            if (!wants(args == 1 && tokens_[1].quoted, "tap-text \"TEXT\"")) return false;
            command_.text = tokens_[1].text;
            return true;
        }
        if (name == "tap-picture") {
            command_.kind = Kind::TapPicture;
            if (!wants((args == 1 || args == 2) && !tokens_[1].quoted, "tap-picture NAME [N]")) return false;
            command_.text = tokens_[1].text;
            // Without N the command keeps its default index of 1.
            return args == 1 || count(2, command_.index);
        }
        if (name == "shot") {
            command_.kind = Kind::Shot;
            if (!wants(args == 1 && !tokens_[1].quoted, "shot NAME")) return false;
            command_.text = tokens_[1].text;
            // The picture goes into the screenshot folder, never elsewhere.
            if (command_.text.find('/') != std::string::npos || command_.text == "..")
                return refuse("shot NAME is a file name without folders, got '" + command_.text + "'");
            return true;
        }
        if (name == "print") {
            command_.kind = Kind::Print;
            if (!wants(args == 1 && !tokens_[1].quoted, "print NAME")) return false;
            command_.text = tokens_[1].text;
            return true;
        }
        if (name == "background" || name == "foreground") {
            command_.kind = name == "background" ? Kind::Background : Kind::Foreground;
            return wants(args == 0, name);
        }
        return refuse("unknown command '" + name + "'");
    }

private:
    // Returns false so that a check can store its reason and fail in a single return statement.
    bool refuse(const std::string& why) {
        why_ = why;
        return false;
    }
    bool wants(bool fits, const std::string& form) { return fits || refuse("expected: " + form); }

    // Zero and exactly 86400 pass, 86401 is refused. The output may already hold a refused value,
    // which does no harm because parseScript then drops the command.
    bool seconds(std::size_t at, double& out) {
        if (!toNumber(tokens_[at], out) || out < 0)
            return refuse("SECONDS must be a number of seconds, 0 or more, got '" + tokens_[at].text + "'");
        // Headless game time runs on stepped frames: a longer wait would run for days unseen.
        if (out > kMaxScriptSeconds)
            return refuse("SECONDS must be at most a day (" + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
                          "), got '" + tokens_[at].text + "'");
        return true;
    }
    // Both ends of the range are allowed, and the output is written only once the value has
    // passed.
    bool fraction(std::size_t at, float& out) {
        double value = 0;
        if (!toNumber(tokens_[at], value) || value < 0 || value > 1)
            return refuse("a position is a fraction of the window from 0 to 1, got '" + tokens_[at].text + "'");
        out = static_cast<float>(value);
        return true;
    }
    bool point(std::size_t at, Vec2& out) { return fraction(at, out.x) && fraction(at + 1, out.y); }
    // from_chars reports a number too large for int as an error, and "1.5" stops at the dot before
    // the end of the text, so both are refused along with 0 and negative numbers.
    bool count(std::size_t at, int& out) {
        const std::string& text = tokens_[at].text;
        int value = 0;
        auto [last, status] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (tokens_[at].quoted || status != std::errc() || last != text.data() + text.size() || value < 1)
            return refuse("N must be a whole number from 1, got '" + text + "'");
        out = value;
        return true;
    }

    const std::vector<Token>& tokens_;
    ScriptCommand& command_;
    std::string& why_;
};

}  // namespace

std::string Script::where(int line, const std::string& what) const {
    return fileName + ":" + std::to_string(line) + ": " + what;
}

// Names match exactly and in lower case: "a" gives a code, "A" gives nothing.
std::optional<int> scriptKeyCode(const std::string& name) {
    static const struct {
        const char* name;
        int code;
    } named[] = {{"escape", SDLK_ESCAPE}, {"return", SDLK_RETURN}, {"space", SDLK_SPACE}, {"backspace", SDLK_BACKSPACE},
                 {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},   {"up", SDLK_UP},       {"down", SDLK_DOWN},
                 {"f11", SDLK_F11}};
    for (const auto& key : named)
        if (name == key.name) return key.code;
    // Letters and digits are their own (lower-case) SDL key codes.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<int>(name[0]);
    return std::nullopt;
}

bool parseScript(const std::string& text, const std::string& fileName, Script& out, std::string& error) {
    Script parsed;
    parsed.fileName = fileName;
    std::istringstream lines(text);
    std::string line;
    // The number goes up for blank and comment lines too, so messages give the line as an editor
    // counts it.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<Token> tokens;
        std::string why;
        // A fresh command for each line, so no field carries over from the line before.
        ScriptCommand command;
        command.line = number;
        if (!tokenize(line, tokens, why)) {
            error = parsed.where(number, why);
            return false;
        }
        if (tokens.empty()) continue;
        // A quoted first token short-circuits before the reader runs and leaves the reason empty;
        // that is how the next statement knows to use its own message.
        if (tokens[0].quoted || !LineReader(tokens, command, why).read(tokens[0].text)) {
            error = parsed.where(number, why.empty() ? "a line starts with a command, not a text" : why);
            return false;
        }
        parsed.commands.push_back(command);
    }
    // Reached only when all lines are good; after a failure the caller's script is as it was.
    out = std::move(parsed);
    return true;
}

namespace {

// The whole file, refusing what is not a regular file (a folder, a device, a pipe) and anything over
// kMaxScriptBytes; false with "FILE: why" in `error`.
bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    // Non-blocking, so naming a pipe with no writer is refused instead of waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": cannot read the script";
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    // Asks the open descriptor, not the path, so the file that was checked is the one that is read
    // even if the path is replaced meanwhile.
    if (ok && !S_ISREG(info.st_mode)) {
        error = path + ": the script is not a regular file";
        ok = false;
    }
    // Read to one byte past the limit: a file that grows while it is read is caught too.
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; this is no failure, so it tries
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = path + ": cannot read the script";
            ok = false;
        } else if (got == 0) {
            // End of file: the loop ends with the result still true.
            break;
        } else if (text.size() + static_cast<std::size_t>(got) > kMaxScriptBytes) {
            // Tested before the append, so the text never grows past the limit; a file of exactly
            // 4194304 bytes is accepted.
            error = path + ": the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
            ok = false;
        } else {
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool loadScript(const std::string& path, Script& out, std::string& error) {
    std::string text;
    // Parsing starts only after a complete read, and the path serves as the file name in its
    // messages.
    return readScriptFile(path, text, error) && parseScript(text, path, out, error);
}

}  // namespace engine
