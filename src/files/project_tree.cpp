/*
 * Reads the projects folder into a tree of job folders and calculations, keeps a text index of the
 * jobs for searching, and deletes or trashes entries. One filter, shown_as, decides what the tree
 * holds, both for the full scan and for listing a single folder. The index is written from a
 * scanned tree as three lines per job and read back in the same groups of three. Each removing
 * function first passes the path through inside_root_fault, so that nothing outside the projects
 * folder is touched.
 */
#include "project_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "design/cp1252.h"
#include "design/disk_files.h"
#include "files/calc_io.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

// A data.inf or an index of a few hundred jobs; anything far larger is not one.
constexpr qint64 kMaxJobDataBytes = 64 * 1024;
constexpr qint64 kMaxIndexBytes = 16 * 1024 * 1024;

std::string s(const QString& text) { return text.toStdString(); }

// Hidden and system entries are asked for as well, so that shown_as alone decides what is left
// out, whatever the platform counts as hidden.
constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// What the tree shows of an entry of a folder: hidden entries (a leading
// "."), folders not ending ".job" and files not ending ".jzq" it does not.
std::optional<ProjectNode::Kind> shown_as(const QFileInfo& entry) {
    const QString name = entry.fileName();
    if (name.startsWith('.')) return std::nullopt;
    if (entry.isDir()) {
        if (!name.endsWith(QStringLiteral(".job"), Qt::CaseInsensitive)) return std::nullopt;
        return ProjectNode::Kind::Folder;
    }
    // The file's own name: an opened "C1.JZQ" would be looked for as "C1.jzq".
    if (!name.endsWith(QStringLiteral(".jzq"))) return std::nullopt;
    return ProjectNode::Kind::Calculation;
}

// Stops at the first entry the tree would show, so a large folder need not be read to its end.
bool shows_anything(const QString& folder) {
    QDirIterator it(folder, kEveryEntry);
    while (it.hasNext()) {
        it.next();
        if (shown_as(it.fileInfo())) return true;
    }
    return false;
}

// `depth` is the depth of `parent`, and `levels` is how many layers are read in all. `ancestors`
// holds the canonical paths of the folders from the root down to `parent`; each call leaves it as
// it found it.
void add_folder_nodes(ProjectNode& parent, int depth, int levels, std::vector<QString>& ancestors) {
    if (depth >= levels) return;
    const QFileInfoList entries =
        QDir(parent.path).entryInfoList(kEveryEntry, QDir::Name | QDir::IgnoreCase | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const std::optional<ProjectNode::Kind> kind = shown_as(entry);
        if (!kind) continue;
        ProjectNode node;
        node.kind = *kind;
        node.path = entry.filePath();
        // Both endings that shown_as lets through, ".job" and ".jzq", have four characters: "P100,
        // Tower.job" is shown as "P100, Tower".
        node.text = entry.fileName().chopped(4);
        if (node.kind == ProjectNode::Kind::Folder) {
            if (depth + 1 < levels) {
                const QString canonical = entry.canonicalFilePath();
                // A link that leads back to a folder above is listed but not entered; otherwise
                // the same folders would repeat down to the depth limit. Two links to one folder
                // side by side are both entered, as only the current way down is compared.
                if (std::find(ancestors.begin(), ancestors.end(), canonical) == ancestors.end()) {
                    ancestors.push_back(canonical);
                    add_folder_nodes(node, depth + 1, levels, ancestors);
                    ancestors.pop_back();
                }
            }
        }
        parent.children.push_back(std::move(node));
    }
}

// Puts a node before its children, in the order the tree shows them. The pointers lead into the
// tree itself, so it must outlive them and not be changed meanwhile.
void collect(const ProjectNode& node, std::vector<const ProjectNode*>& out) {
    for (const ProjectNode& child : node.children) {
        out.push_back(&child);
        collect(child, out);
    }
}

// The canonical path of `path` strictly inside the canonical root, or why not.
std::string inside_root_fault(const QString& projects_root, const QString& path) {
    const QString root = QFileInfo(projects_root).canonicalFilePath();
    if (root.isEmpty()) return "the projects folder " + s(projects_root) + " does not exist";
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone. The second test lets such
    // a link through to the message about links below.
    if (!info.exists() && !info.isSymLink()) return s(path) + " does not exist";
    if (info.isSymLink()) return s(path) + " is a link, not a folder or file of the projects folder";
    const QString target = info.canonicalFilePath();
    // The added "/" keeps a neighbour out: with the root /p/Calcs, /p/Calcs2/x also begins with
    // the root's text. The root itself is refused, so it can never be removed. Links in the
    // folders above the entry are already resolved in `target`.
    if (target == root || !target.startsWith(root + '/'))
        return s(path) + " is not inside the projects folder " + s(projects_root);
    return {};
}

}  // namespace

ProjectNode scan_project_tree(const QString& projects_root, int levels) {
    ProjectNode root;
    root.kind = ProjectNode::Kind::Root;
    root.text = projects_root;
    root.path = projects_root;
    if (projects_root.isEmpty() || !QFileInfo(projects_root).isDir()) return root;
    // The root opens the chain, so a link back to it is recognised like one to any other folder
    // above.
    std::vector<QString> ancestors{QFileInfo(projects_root).canonicalFilePath()};
    add_folder_nodes(root, 0, std::min(levels, kMaxProjectTreeDepth), ancestors);
    return root;
}

// Lists one layer only, for a tree that is opened step by step. `level` is the depth of `folder`,
// and `chain` has to hold canonical paths, including that of `folder` itself, or a link back would
// be offered as openable.
std::vector<ProjectNode> list_project_folder(const QString& folder, int level, const std::vector<QString>& chain) {
    ProjectNode listed;
    listed.path = folder;
    std::vector<QString> ancestors = chain;
    add_folder_nodes(listed, level, level + 1, ancestors);
    // A folder is entered by the scan below the depth limit and unless a
    // link takes it back to one of the folders above.
    const bool enterable = level + 1 < kMaxProjectTreeDepth;
    for (ProjectNode& node : listed.children) {
        if (node.kind != ProjectNode::Kind::Folder || !enterable) continue;
        const QString canonical = QFileInfo(node.path).canonicalFilePath();
        // The chain is compared first, so a folder that would not be entered is not read either.
        node.openable = std::find(chain.begin(), chain.end(), canonical) == chain.end() && shows_anything(node.path);
    }
    // A member of a local variable is not moved by a plain return; without std::move the whole
    // list would be copied.
    return std::move(listed.children);
}

std::vector<const ProjectNode*> nodes_in_order(const ProjectNode& root) {
    std::vector<const ProjectNode*> out;
    collect(root, out);
    return out;
}

// The search runs on to the end, so of several nodes with the same text the last in tree order is
// returned; null when none matches. The root's own text is not compared.
const ProjectNode* find_node_by_text(const ProjectNode& root, const QString& text) {
    const ProjectNode* found = nullptr;
    for (const ProjectNode* node : nodes_in_order(root))
        if (node->text.compare(text, Qt::CaseInsensitive) == 0) found = node;
    return found;
}

// Works on a copy, so the full tree stays as it was. Calculations lying directly in the root go
// too, since only folders with a data file count as jobs.
ProjectNode calcs_only(const ProjectNode& root) {
    ProjectNode out = root;
    std::erase_if(out.children, [](const ProjectNode& job) {
        return job.kind != ProjectNode::Kind::Folder || !QFileInfo(QDir(job.path).filePath(kJobDataFileName)).isFile();
    });
    return out;
}

// The bytes of the job data go into the index unconverted; read_project_index does the change to
// UTF-8. A job whose data file cannot be read is left out whole.
std::string project_index_bytes(const ProjectNode& root) {
    std::string out;
    for (const ProjectNode& job : root.children) {
        if (job.kind != ProjectNode::Kind::Folder) continue;
        QByteArray bytes;
        if (!read_small_file(QDir(job.path).filePath(kJobDataFileName), kMaxJobDataBytes, bytes)) continue;
        const TextLines text = split_lines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // A job with fewer lines is filled up with empty ones. Otherwise the lines of all later
        // jobs would slip into the wrong fields when the index is read in threes.
        for (std::size_t i = 0; i < 3; ++i) {
            if (i < text.lines.size()) out += text.lines[i];
            out += "\r\n";
        }
    }
    return out;
}

std::string write_project_index(const ProjectNode& root, const QString& index_file) {
    return update_file(local_path(index_file), project_index_bytes(root));
}

// An empty result alone does not tell a failure from an index without jobs; `problem` does, and it
// is cleared on success.
std::vector<IndexedJob> read_project_index(const QString& index_file, std::string& problem) {
    std::vector<IndexedJob> jobs;
    QByteArray bytes;
    QString why;
    if (!read_small_file(index_file, kMaxIndexBytes, bytes, &why)) {
        problem = "The project index " + s(index_file) + " cannot be read: " + s(why) + ".";
        return jobs;
    }
    problem.clear();
    const TextLines text = split_lines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    for (std::size_t i = 0; i < text.lines.size(); i += 3) {
        const auto line = [&](std::size_t k) {
            return i + k < text.lines.size() ? cp1252_to_utf8(text.lines[i + k]) : std::string();
        };
        jobs.push_back({line(0), line(1), line(2)});
    }
    return jobs;
}

std::vector<IndexedJob> search_project_index(const std::vector<IndexedJob>& jobs, const QString& phrase) {
    std::vector<IndexedJob> found;
    qsizetype start = 0;
    while (start < phrase.size() && phrase[start] == ' ') ++start;
    const QString wanted = phrase.mid(start);
    // Every text contains the empty text, so without this a phrase of nothing but spaces would
    // find every job. Spaces at the end of a phrase are kept and have to match.
    if (wanted.isEmpty()) return found;
    for (const IndexedJob& job : jobs) {
        for (const std::string* line : {&job.project_reference, &job.project_name, &job.project_name_2}) {
            if (QString::fromStdString(*line).contains(wanted, Qt::CaseInsensitive)) {
                found.push_back(job);
                // One matching line is enough; going on would list the same job again for its
                // other lines.
                break;
            }
        }
    }
    return found;
}

std::string remove_calculation_file(const QString& projects_root, const QString& file) {
    if (std::string fault = inside_root_fault(projects_root, file); !fault.empty()) return fault;
    const QFileInfo info(file);
    // The ending is compared with its case, as in shown_as, so only files the tree can show as
    // calculations are removed.
    if (!info.isFile() || !info.fileName().endsWith(QStringLiteral(".jzq"))) return s(file) + " is not a calculation file";
    QFile f(file);
    if (!f.remove()) return s(file) + ": " + s(f.errorString());
    return {};
}

std::string remove_project_folder(const QString& projects_root, const QString& folder) {
    if (std::string fault = inside_root_fault(projects_root, folder); !fault.empty()) return fault;
    if (!QFileInfo(folder).isDir()) return s(folder) + " is not a folder";
    QDir dir(folder);
    // removeRecursively goes on past an entry it cannot delete, so after this message part of the
    // folder may already be gone.
    if (!dir.removeRecursively()) return s(folder) + " could not be removed whole";
    return {};
}

// Ends in one of three ways: trashed, a fault, or neither. The last means that the folder could
// not be put in a trash but is in its place.
FolderTrashing trash_project_folder(const QString& projects_root, const QString& folder) {
    FolderTrashing out;
    out.fault = inside_root_fault(projects_root, folder);
    if (out.fault.empty() && !QFileInfo(folder).isDir()) out.fault = s(folder) + " is not a folder";
    if (!out.fault.empty()) return out;
    QString in_trash;
    if (!QFile::moveToTrash(folder, &in_trash)) return out;
    // A relative path is the sign that no real trash was used.
    if (QFileInfo(in_trash).isAbsolute()) {
        out.trashed = true;
        return out;
    }
    // Where it cannot make the desktop's trash, Qt 6.4 moves the entry into
    // "files" below the current folder (and its note into "info"): that is
    // no trash, so it goes back where it was.
    const QFileInfo moved(in_trash);
    // For "files/X.job" these are the "files" and "info" folders below the current folder, and the
    // note to remove is "info/X.job.trashinfo".
    const QString files = moved.absolutePath(), info = QDir::cleanPath(files + "/../info");
    QFile::remove(info + "/" + moved.fileName() + ".trashinfo");
    if (!QDir().rename(moved.absoluteFilePath(), folder)) {
        out.fault = s(folder) + " was moved to " + s(moved.absoluteFilePath()) + " and could not be put back";
        return out;
    }
    // rmdir removes empty folders only, so a "files" or "info" folder that holds anything else
    // stays.
    QDir().rmdir(files);
    QDir().rmdir(info);
    return out;
}

}  // namespace mavrel::files
