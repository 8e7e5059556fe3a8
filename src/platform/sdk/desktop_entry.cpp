/*
 * Reads desktop entry text into a map of keys and splits program lines into arguments.
 * ReadDesktopEntry loads the whole file and hands it to ParseDesktopEntry, which goes line by line
 * and stores the main group's values after the general escapes. IsLaunchable and List then look
 * values up through Get. Splitting an Exec value is a separate step on text the caller passes in,
 * with its own quoting rules, and it reports malformed text by throwing, where the parser returns
 * none.
 */
#include "platform/sdk/desktop_entry.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace Platform::Sdk {

namespace {

// Dropping '\r' at the end lets files with CRLF line ends match the exact group header comparison
// too.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The general escapes of every string value.
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept. Elsewhere "a\sb" becomes
        // "a b", while "a\;b" stays unchanged so that List can still tell this semicolon from a
        // separator.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += '\\'; out += next; break;  // left for the list and Exec rules
        }
    }
    return out;
}

// A field code stands for what a launcher passes in (files, URLs, the icon, the name): none here.
bool IsFieldCode(char code) { return std::string_view("fFuUdDnNickvm").find(code) != std::string_view::npos; }

// The methods share the cursor i_: Quoted and FieldCode leave it on the last character they used,
// and the loop in Split steps past it. Split moves the arguments out, so a splitter serves for one
// call.
class ExecSplitter {
public:
    explicit ExecSplitter(std::string_view exec) : exec_(exec) {}

    std::vector<std::string> Split() {
        for (i_ = 0; i_ < exec_.size(); ++i_) {
            const char c = exec_[i_];
            if (c == ' ' || c == '\t') {
                EndArgument();
            } else if (c == '"') {
                Quoted();
            } else if (c == '%') {
                FieldCode();
            } else {
                Append(c);
            }
        }
        // The last argument has no blank after it to end it.
        EndArgument();
        if (arguments_.empty()) throw DesktopEntryError("the Exec line names no program");
        return std::move(arguments_);
    }

private:
    void Append(char c) {
        current_ += c;
        started_ = true;
    }

    void EndArgument() {
        // A lone "%f" never sets started_, so it adds no argument, and "--file=%f" leaves
        // "--file=". An empty pair of quotes does count as an empty argument, unless a field code
        // was dropped from the same argument.
        if (started_ && !(droppedFieldCode_ && current_.empty())) arguments_.push_back(current_);
        current_.clear();
        started_ = false;
        droppedFieldCode_ = false;
    }

    void Quoted() {
        // Set before any character is read, so that "" still counts as an argument. The closing
        // quote does not end the argument: a"b c"d comes out as the single argument ab cd.
        started_ = true;
        for (++i_; i_ < exec_.size(); ++i_) {
            const char c = exec_[i_];
            if (c == '"') return;
            if (c == '\\') {
                // A backslash with nothing after it leaves the loop and ends in the same error as
                // a missing closing quote.
                if (++i_ == exec_.size()) break;
                current_ += exec_[i_];
            } else {
                current_ += c;
            }
        }
        throw DesktopEntryError("the Exec line has an unterminated quote");
    }

    void FieldCode() {
        if (i_ + 1 == exec_.size()) throw DesktopEntryError("the Exec line ends inside a field code");
        const char code = exec_[++i_];
        if (code == '%') {
            Append('%');
        } else if (IsFieldCode(code)) {
            droppedFieldCode_ = true;
        } else {
            throw DesktopEntryError(std::string("the Exec line has an unknown field code %") + code);
        }
    }

    std::string_view exec_;
    std::size_t i_ = 0;
    std::string current_;
    bool started_ = false;
    bool droppedFieldCode_ = false;
    std::vector<std::string> arguments_;
};

}  // namespace

std::optional<std::string> DesktopEntry::Get(std::string_view key) const {
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

// A missing key compares unequal to "true", so an entry without it is launchable.
bool DesktopEntry::IsLaunchable() const { return Get("Hidden") != "true"; }

std::vector<std::string> DesktopEntry::List(std::string_view key) const {
    std::vector<std::string> items;
    const std::optional<std::string> value = Get(key);
    if (!value) return items;
    std::string item;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const char c = (*value)[i];
        if (c == '\\' && i + 1 < value->size() && (*value)[i + 1] == ';') {
            item += ';';
            ++i;
        } else if (c == ';') {
            items.push_back(std::exchange(item, {}));
        } else {
            item += c;
        }
    }
    // Adds the last item when no semicolon closes it, so "a;b" and "a;b;" both give two items.
    // Empty items before a semicolon are kept: "a;;b" gives three.
    if (!item.empty()) items.push_back(item);
    return items;
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return ParseDesktopEntry(text);
}

std::optional<DesktopEntry> ParseDesktopEntry(std::string_view content) {
    DesktopEntry entry;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    for (std::size_t start = 0; start < content.size();) {
        // The last line may lack a newline; find then returns npos, which min cuts to the text's
        // size, and the next start lies past the end and stops the loop.
        const std::size_t end = std::min(content.find('\n', start), content.size());
        const std::string_view text = Trim(content.substr(start, end - start));
        start = end + 1;
        if (text.empty() || text.front() == '#') continue;
        if (text.front() == '[') {
            // Any other group header switches collection off, so keys of the same name in other
            // groups do not mix in.
            inMainGroup = text == "[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        // Only the first '=' separates, so "Exec=env A=1 app" keeps "env A=1 app" as its value.
        // Trimming comes before unescaping, so a space written as \s at either end of a value
        // survives.
        const std::size_t equals = text.find('=');
        if (!inMainGroup || equals == std::string_view::npos) continue;
        // The first value of a key counts; a repeated key is an error of the file, not a change.
        entry.keys.emplace(std::string(Trim(text.substr(0, equals))), Unescape(Trim(text.substr(equals + 1))));
    }
    if (!sawMainGroup) return std::nullopt;
    return entry;
}

std::vector<std::string> ExecArguments(std::string_view exec) { return ExecSplitter(exec).Split(); }

}  // namespace Platform::Sdk
