/*
 * Turns the quoted include lines of a source tree into a graph of folders, then reports the groups
 * of folders that reach one another. The reading half keeps one include line per ordered pair of
 * folders as evidence. The reporting half finds the groups with a depth-first search, joins the
 * folders of each by shortest paths into a closed walk, and prints the evidence for every step.
 * Names and files are sorted along the way, so the same tree gives the same text on every run.
 */
#include "FolderIncludes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

bool isSource(const fs::path& path) {
    // The comparison is exact and includes the dot, so a file ending in ".H" is not read.
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return extensions.count(path.extension().string()) > 0;
}

// Strongly connected components with more than one folder (Tarjan), each in folder-name order.
std::vector<std::vector<std::string>> knots(const FolderGraph& graph) {
    // index is the order of the first visit; low is the smallest index a folder is known to reach
    // among those still on the stack. For a -> b -> c -> a the indexes are 0, 1, 2, and the edge
    // back to a brings low down to 0 for all three.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        index[folder] = low[folder] = next++;
        stack.push_back(folder);
        onStack.insert(folder);
        if (auto edges = graph.find(folder); edges != graph.end())
            for (const auto& [target, tie] : edges->second) {
                if (!index.count(target)) {
                    visit(target);
                    low[folder] = std::min(low[folder], low[target]);
                } else if (onStack.count(target)) {
                    // A visited target that has left the stack belongs to a finished group and
                    // must not lower low, or separate groups would merge.
                    low[folder] = std::min(low[folder], index[target]);
                }
            }
        // Only the first visited folder of a group keeps low equal to index. The others stay on
        // the stack until that one pops them all.
        if (low[folder] != index[folder]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != folder);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            found.push_back(component);
        }
    };
    for (const auto& [folder, edges] : graph)
        if (!index.count(folder)) visit(folder);
    std::sort(found.begin(), found.end());
    return found;
}

// The shortest path from `from` to `to` that stays inside `within`; `from` first, `to` last.
std::vector<std::string> shortestPath(const FolderGraph& graph, const std::string& from, const std::string& to,
                                      const std::set<std::string>& within) {
    // Doubles as the set of visited folders. The empty name marks the start of the path.
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> frontier = {from};
    cameFrom[from] = "";
    // Breadth first, so the first way found to a folder is a shortest one. The loop goes by
    // position because the frontier grows while it runs.
    for (std::size_t i = 0; i < frontier.size() && !cameFrom.count(to); ++i) {
        auto edges = graph.find(frontier[i]);
        if (edges == graph.end()) continue;
        for (const auto& [target, tie] : edges->second)
            if (within.count(target) && !cameFrom.count(target)) {
                cameFrom[target] = frontier[i];
                frontier.push_back(target);
            }
    }
    std::vector<std::string> path;
    // Follows the links backwards from the end, hence the reversal below. It needs `to` to be
    // reachable, which holds for two folders of one knot.
    for (std::string at = to; !at.empty(); at = cameFrom[at]) {
        path.push_back(at);
        if (at == from) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

FolderGraph readFolderIncludes(const std::string& root) {
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    FolderGraph graph;
    for (const std::string& folder : folders) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder))
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting decides which include line is kept for a
        // pair.
        std::sort(files.begin(), files.end());
        // Gives a folder without ties its own entry, so it still counts in the graph's size.
        graph[folder];
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1];
                if (target == folder || !folders.count(target)) continue;
                // The match ends at the closing quote, so this keeps "c/C.h" with its quotes and
                // drops a trailing comment.
                const std::string quoted = match[0].str().substr(match[0].str().find('"'));
                graph[folder].try_emplace(target, FolderTie{fs::relative(file, root).string(), quoted});
            }
        }
    }
    return graph;
}

std::vector<std::string> folderCycles(const FolderGraph& graph) {
    std::vector<std::string> cycles;
    for (const std::vector<std::string>& knot : knots(graph)) {
        const std::set<std::string> within(knot.begin(), knot.end());
        // A walk from the first folder through every other and back; each leg the shortest inside the knot.
        std::vector<std::string> walk = {knot.front()};
        // The last round wraps to index 0 and closes the cycle. A folder may appear more than
        // once: with a -> c -> b -> a the legs to b, c and a give a, c, b, a, c, b, a.
        for (std::size_t i = 1; i <= knot.size(); ++i) {
            const std::string& to = knot[i % knot.size()];
            const std::vector<std::string> leg = shortestPath(graph, walk.back(), to, within);
            // The leg starts with the folder the walk already ends on, so its first entry is
            // skipped.
            walk.insert(walk.end(), leg.begin() + 1, leg.end());
        }
        std::string steps, lines;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            steps += (i ? " -> " : "") + walk[i];
            if (i + 1 == walk.size()) continue;
            // Each step of the walk follows an edge of the graph, so both lookups succeed.
            const FolderTie& tie = graph.at(walk[i]).at(walk[i + 1]);
            lines += (i ? "; " : "") + tie.file + " includes " + tie.included;
        }
        cycles.push_back(steps + " (" + lines + ")");
    }
    return cycles;
}
