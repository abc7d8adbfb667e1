// Checks the shape of src/: every #include "folder/..." goes to the same folder or one
// below it in src/layers.txt, every folder is in that list, and model code (the sources
// registered with kd_model_sources and every project header they reach) includes no Qt
// Widgets or Qt Gui header in any spelling. Prints each violation; exits 1 when there is one.
//
// layer_check <src folder> <QtWidgets include folder> <QtGui include folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Reads the whole file in binary mode, so line endings are kept as stored; a file that cannot be
// opened gives back an empty string rather than an error.
std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every blank or whitespace-only line and every line starting with '#' is skipped, and all
// whitespace is removed, even inside a line. A folder's rank is its position in what is left. For
// example, lines "core" then "params" give core rank 0 and params rank 1.
std::vector<std::string> layerOrder(const fs::path &src)
{
    std::vector<std::string> order;
    std::istringstream in(readAll(src / "layers.txt"));
    for (std::string line; std::getline(in, line);) {
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                   line.end());
        if (!line.empty() && line[0] != '#')
            order.push_back(line);
    }
    return order;
}

// One include directive; line is the 1-based line number in its file, used only for reports.
struct Include {
    std::string target;   // as written between the quotes or brackets
    bool project;         // "..." rather than <...>
    int line;
};

std::vector<Include> includesOf(const fs::path &file)
{
    // Group 1 is the opening delimiter and group 2 the target up to the first closing '>' or '"'.
    // The ^\s* anchor means an include after a // comment marker on the same line is not matched.
    static const std::regex re(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::istringstream in(readAll(file));
    // Counting from 1 makes reported positions match an editor's line numbers.
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        std::smatch m;
        if (std::regex_search(line, m, re))
            out.push_back({m[2].str(), m[1].str() == "\"", n});
    }
    return out;
}

// The files listed in the kd_model_sources(...) calls of one CMakeLists.txt.
std::vector<std::string> modelSources(const fs::path &cmake)
{
    std::vector<std::string> out;
    const std::string text = readAll(cmake);
    // The arguments run up to the first ')' and are split on whitespace. For example,
    // kd_model_sources(a.cpp sub/b.cpp) gives a.cpp and sub/b.cpp, which are later taken relative
    // to the CMakeLists.txt folder.
    static const std::regex call(R"(kd_model_sources\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::istringstream args((*it)[1].str());
        for (std::string a; args >> a;)
            out.push_back(a);
    }
    return out;
}

// Qt headers of one module folder: "QImage", "qimage.h", ...
std::set<std::string> headersIn(const fs::path &dir)
{
    std::set<std::string> out;
    // With an error_code, a missing folder gives an empty set instead of throwing; main stops only
    // when both folders give nothing.
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(dir, ec))
        out.insert(e.path().filename().string());
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: layer_check <src> <QtWidgets include dir> <QtGui include dir>\n";
        return 2;
    }
    const fs::path src = argv[1];
    const std::vector<std::string> order = layerOrder(src);
    std::map<std::string, int> rank;
    for (std::size_t i = 0; i < order.size(); ++i)
        rank[order[i]] = int(i);
    // The union of both folders' entries, used to recognise bare includes such as <QImage> in
    // model code.
    std::set<std::string> qtGuiHeaders = headersIn(argv[2]);
    for (const std::string &h : headersIn(argv[3]))
        qtGuiHeaders.insert(h);
    if (qtGuiHeaders.empty()) {
        std::cerr << "no Qt Widgets or Qt Gui headers found in " << argv[2] << " and " << argv[3] << "\n";
        return 2;
    }

    int violations = 0;
    auto report = [&](const fs::path &file, int line, const std::string &what) {
        std::cout << fs::relative(file, src.parent_path()).string() << ":" << line << ": " << what << "\n";
        ++violations;
    };

    // 1. Includes follow the folder order.
    std::vector<fs::path> folders;
    // Only the top-level folders of src count. They are sorted so the report order does not depend
    // on directory iteration order.
    for (const auto &e : fs::directory_iterator(src))
        if (e.is_directory())
            folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path &dir : folders) {
        const std::string folder = dir.filename().string();
        // A folder missing from layers.txt is reported once, and none of its files are checked.
        if (!rank.count(folder)) {
            report(dir, 0, "folder " + folder + " is not in src/layers.txt");
            continue;
        }
        for (const auto &e : fs::recursive_directory_iterator(dir)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".h" && ext != ".cpp")
                continue;
            for (const Include &inc : includesOf(e.path())) {
                if (!inc.project)
                    continue;
                // A quoted include with no folder prefix, such as "Local.h", is never checked
                // against the order.
                const auto slash = inc.target.find('/');
                if (slash == std::string::npos)
                    continue;
                const std::string to = inc.target.substr(0, slash);
                if (!rank.count(to))
                    continue;   // not a subsystem folder (a Qt or system header written with quotes)
                // A folder may include from its own folder or from any folder listed earlier. With
                // core at 0 and params at 1, core including "params/X.h" is reported because 1 >
                // 0.
                if (rank[to] > rank[folder])
                    report(e.path(), inc.line, "\"" + inc.target + "\": " + folder + " may not include from " + to
                                                   + ", which lies above it");
            }
        }
    }

    // 2. Model code: the registered model sources and every project header they reach.
    std::vector<fs::path> pending;
    for (const fs::path &dir : folders)
        if (fs::exists(dir / "CMakeLists.txt"))
            for (const std::string &f : modelSources(dir / "CMakeLists.txt"))
                pending.push_back(dir / f);
    std::set<fs::path> model;
    while (!pending.empty()) {
        // Normalising makes two spellings of one file, such as params/../core/A.h and core/A.h, a
        // single entry.
        const fs::path f = pending.back().lexically_normal();
        pending.pop_back();
        // The path is inserted before the existence check, so missing registered sources stay in
        // model and are reported below. A failed insert means the file was already visited, which
        // stops include cycles.
        if (!model.insert(f).second || !fs::exists(f))
            continue;
        for (const Include &inc : includesOf(f)) {
            // A project include is followed only when the path resolves under src itself, as
            // "params/X.h" does to src/params/X.h.
            if (inc.project && fs::exists(src / inc.target))
                pending.push_back(src / inc.target);
        }
    }
    for (const fs::path &f : model) {
        if (!fs::exists(f)) {
            report(f, 0, "registered model source is missing");
            continue;
        }
        // Includes that resolve to project files are skipped; everything else is treated as a
        // possible Qt header.
        for (const Include &inc : includesOf(f)) {
            if (inc.project && fs::exists(src / inc.target))
                continue;
            const std::string t = inc.target;
            const auto slash = t.find('/');
            // Only the first slash splits the target. For example, <QtGui/QImage> gives module
            // QtGui and is reported, <QtCore/QString> gives QtCore and passes, and <QImage> gives
            // an empty module with leaf QImage.
            const std::string module = slash == std::string::npos ? std::string() : t.substr(0, slash);
            const std::string leaf = slash == std::string::npos ? t : t.substr(slash + 1);
            const bool spelledAsModule = module == "QtWidgets" || module == "QtGui";
            // A bare name counts only if it is an entry of one of the two include folders and
            // begins with Q or q.
            const bool bareQtGui = module.empty() && qtGuiHeaders.count(leaf) && !leaf.empty() && (leaf[0] == 'Q' || leaf[0] == 'q');
            if (spelledAsModule || bareQtGui)
                report(f, inc.line, "model code includes the Qt Widgets/Gui header <" + t + ">");
        }
    }

    // Exit code 1 means violations were found, and 2 means bad arguments or no Qt headers.
    if (violations)
        std::cout << violations << " layer violation(s)\n";
    else
        std::cout << "layers: " << order.size() << " folders in order, " << model.size() << " model files without Qt Widgets or Qt Gui\n";
    return violations ? 1 : 0;
}
