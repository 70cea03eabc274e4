#pragma once

#include <QString>
#include <string>
#include <vector>

namespace mavrel::files {

inline constexpr const char* kProjectIndexFileName = "dbase.inf";
inline constexpr const char* kJobDataFileName = "data.inf";

// One node of the project tree: the projects root, a job, building or floor
// folder (a name ending ".job"), or a calculation file (ending ".jzq").
struct ProjectNode {
    enum class Kind { Root, Folder, Calculation };
    Kind kind = Kind::Root;
    QString text;  // the name less ".job" or ".jzq"; the root's is its path
    QString path;  // the folder or file on disk
    std::vector<ProjectNode> children;
    // A folder of list_project_folder: whether opening it shows anything.
    bool openable = false;
};

// Job, building, floor and a few more for folders the user made; deeper
// folders (a link that loops back, say) are not shown.
inline constexpr int kMaxProjectTreeDepth = 8;

// The tree as the disk holds it below `projects_root`, sorted by name
// (ignoring case), folders before files. Hidden entries (a leading ".") are
// skipped; a folder that is an ancestor of itself through a link is not
// entered twice. A missing root gives the root alone. `levels`: how many
// levels are listed (1: what lies directly in the root, no folder entered).
ProjectNode scan_project_tree(const QString& projects_root, int levels = kMaxProjectTreeDepth);

// One level of the tree, for a view that fills a folder when it is first
// opened, so that its cost does not grow with the calculations below: the
// entries of `folder`, `level` levels below the root (the root's own entries
// are at level 1), as scan_project_tree shows them, none entered, each
// folder with `openable` set as the scan would show it. `chain`: the
// canonical paths of the root and of the folders down to `folder`.
std::vector<ProjectNode> list_project_folder(const QString& folder, int level, const std::vector<QString>& chain);

// Every node below the root in tree order (depth first, parents first).
std::vector<const ProjectNode*> nodes_in_order(const ProjectNode& root);
// The last node in tree order whose text equals `text`, ignoring case; none
// for an empty tree.
const ProjectNode* find_node_by_text(const ProjectNode& root, const QString& text);

// "Calcs only": the root with just the jobs that hold a "data.inf".
ProjectNode calcs_only(const ProjectNode& root);

// The three lines of every job's "data.inf", job after job in tree order
// (only jobs directly under the root, so a scan of one level is enough; a
// job without a readable one is left out). Lines are Windows-1252, each
// ended CR LF.
std::string project_index_bytes(const ProjectNode& root);
// Rewrites the index file whole, unless it holds those bytes already (it is
// made again at every start, so it is not synced); empty on success, else
// why not.
std::string write_project_index(const ProjectNode& root, const QString& index_file);

// One job of the index, UTF-8.
struct IndexedJob {
    std::string project_reference;
    std::string project_name;
    std::string project_name_2;
};
// The index file's jobs; `problem` says why it could not be read (then none).
std::vector<IndexedJob> read_project_index(const QString& index_file, std::string& problem);
// The jobs any of whose three lines holds the phrase (leading blanks taken
// off, case ignored), in file order; an empty phrase finds none.
std::vector<IndexedJob> search_project_index(const std::vector<IndexedJob>& jobs, const QString& phrase);

// Removing from the project tree. Both refuse, with a reason, any path that
// is not strictly inside the projects root once links are resolved (never
// the root itself), and a link in place of the file or folder. Empty on
// success, else why not.
std::string remove_calculation_file(const QString& projects_root, const QString& file);
// The folder and all it holds are deleted (links inside are removed, never
// followed).
std::string remove_project_folder(const QString& projects_root, const QString& folder);
// The folder and all it holds moved to the desktop's trash. Not trashed and
// no fault: the desktop has no trash that takes it (the caller may delete it
// for good with remove_project_folder).
struct FolderTrashing {
    bool trashed = false;
    std::string fault;
};
FolderTrashing trash_project_folder(const QString& projects_root, const QString& folder);

}  // namespace mavrel::files
