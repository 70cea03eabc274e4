/*
 * Builds DXF files by joining a template from the data folder, the entities drawn by a layout
 * routine and a trailer, and works out the folder a job's drawing belongs in. create_dxf_file
 * checks the project fields, has dxf_folder make the folders, draws the layout and title, and
 * writes. The generic and the plain layout drawings take a finished path and go through
 * write_with_template. The lower functions return the reason of a failure as text, and the
 * creating functions turn it into messages.
 */
#include "dxf_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/calc_io.h"
#include "files/defaults_file.h"

namespace mavrel::files {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

// Far larger than any template of ours.
constexpr qint64 kMaxTemplateBytes = 1 << 20;

// DXF text is pairs of a group code line and a value line; these two pairs open the ENTITIES
// section. The line ends are part of the comparison, so a template saved with bare LF is refused.
constexpr std::string_view kOpenEntities = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";

// The reason write_dxf_file gives is dropped here: the user sees one fixed text for every failure.
bool write_with_template(const QString& path, const QString& data_folder, const DxfDrawing& d,
                         MessageSink& messages) {
    if (write_dxf_file(path, data_folder, d).empty()) {
        messages.show("Dxf created", "Dxf file created", MessageIcon::Information);
        return true;
    }
    messages.show("Error", "Dxf file not created", MessageIcon::Error);
    return false;
}

}  // namespace

std::string read_dxf_template(const QString& data_folder, std::string& bytes) {
    const QString path = QDir(data_folder).filePath(kDxfTemplateName);
    QByteArray data;
    QString why;
    if (!read_small_file(path, kMaxTemplateBytes, data, &why)) return "the template " + s(path) + " " + s(why);
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    // Entities appended after anything else, such as a closed section, would lie outside ENTITIES
    // and make the drawing invalid.
    if (!std::string_view(bytes).ends_with(kOpenEntities))
        return "the template " + s(path) + " does not end in an open ENTITIES section";
    return {};
}

// The template and the handle count are checked before the target is touched, so these failures
// leave an older drawing as it was.
std::string write_dxf_file(const QString& path, const QString& data_folder, const DxfDrawing& entities) {
    std::string bytes;
    if (std::string why = read_dxf_template(data_folder, bytes); !why.empty()) return why;
    // Entity handles have to stay below the seed; a drawing whose handle has reached it is refused
    // too.
    if (entities.handle >= kDxfHandleSeed) return "the drawing has more entities than the template allows";
    // The trailer is added to a copy, since the caller's drawing is const and stays open for more
    // entities.
    DxfDrawing closed = entities;
    write_dxf_trailer(closed);
    bytes += closed.text;
    return write_file_atomically(path, bytes);
}

// The project texts are checked before any path is built from them, so a field such as "..\\x"
// never reaches the disk. Without `make` the path is only put together, and it may not exist yet.
DxfFolder dxf_folder(const QString& projects_folder, const ProjectStrings& project, bool make) {
    DxfFolder out;
    if (std::string fault = project_path_fault(project); !fault.empty()) {
        out.fault = fault;
        return out;
    }
    if (projects_folder.isEmpty() || !QFileInfo(projects_folder).isDir()) {
        out.fault = projects_folder.isEmpty() ? "no projects folder is set in the default values"
                                              : "the projects folder " + s(projects_folder) + " does not exist";
        return out;
    }
    // The folder the start-up makes; a "dxf" made elsewhere is the same folder on Windows.
    QString root_name = kDxfFolderName;
    // A folder already there as "DXF" is used under that spelling. Where file names are
    // case-sensitive and several spellings exist, the last one listed wins.
    for (const QString& name : QDir(projects_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare("dxf", Qt::CaseInsensitive) == 0) root_name = name;
    QString folder = QDir(projects_folder).filePath(root_name);
    // Project P100, Tower with building A and floor 3 gives "P100, Tower.job", "Building A.job"
    // and "Floor 3.job", each inside the one before. With a floor but no building, the floor
    // folder lies directly in the job folder.
    std::vector<std::string> levels{job_folder_name(project)};
    if (!project.building.empty()) levels.push_back(building_folder_name(project));
    if (!project.floor.empty()) levels.push_back(floor_folder_name(project));
    if (make) {
        QString made;
        if (std::string why = ensure_folder(projects_folder, s(root_name), made); !why.empty()) {
            out.fault = why;
            return out;
        }
    }
    // Each level becomes the parent of the next, so the order of `levels` is the nesting. When a
    // level fails, the folders made before it stay.
    for (const std::string& level : levels) {
        QString next;
        if (make) {
            if (std::string why = ensure_folder(folder, level, next); !why.empty()) {
                out.fault = why;
                return out;
            }
        } else {
            next = QDir(folder).filePath(QString::fromStdString(level));
        }
        folder = next;
    }
    out.path = folder;
    return out;
}

DxfTitle dxf_title(const ProjectStrings& p) {
    return {p.project_reference, p.column_reference, p.revision, p.building, p.floor};
}

QString create_dxf_file(const DxfSetup& setup, const DesignState& state, const ProjectStrings& project,
                        MessageSink& messages) {
    if (project.project_reference.empty() || project.column_reference.empty()) {
        if (!setup.silent)
            messages.show("Dxf error", "Dxf file not created.\n\rProject reference and column reference not defined.",
                          MessageIcon::Error);
        return {};
    }
    // Returns the empty path that stands for "no file written", so each failure below can show its
    // message and leave in one statement.
    const auto failed = [&messages](const std::string& why) {
        messages.show("I/O Error", "Dxf file error (possibly already opened)...\n\r" + why, MessageIcon::Warning);
        return QString();
    };
    const DxfFolder folder = dxf_folder(setup.projects_folder, project, true);
    if (!folder.fault.empty()) return failed(folder.fault);
    // dxf_folder has already checked the column reference as a name. The revision is not part of
    // the file name, so revisions A and B of column C1 both write "C1.dxf" and the later one
    // replaces the earlier.
    const QString path = QDir(folder.path).filePath(QString::fromStdString(project.column_reference + ".dxf"));

    DxfDrawing d;
    // A design that states no rails (a failed column face) draws none.
    if (state.rails_per_location > 0) dxf_position_layout(d, state, setup.master_copy_mode);
    else dxf_layout_without_rails(d, state);
    dxf_title_texts(d, state, dxf_title(project), setup.plain_rail_code);
    if (std::string why = write_dxf_file(path, setup.data_folder, d); !why.empty()) return failed(why);
    if (!setup.silent)
        messages.show("Dxf created", "Dxf file created\n\r" + s(QDir::toNativeSeparators(path)), MessageIcon::Information);
    return path;
}

bool create_generic_dxf(const QString& path, const QString& data_folder, const DesignState& support,
                        MessageSink& messages) {
    DxfDrawing d;
    dxf_generic_layout(d, support);
    return write_with_template(path, data_folder, d, messages);
}

bool create_layout_dxf(const QString& path, const QString& data_folder, const DesignState& state,
                       bool master_copy_mode, MessageSink& messages) {
    DxfDrawing d;
    dxf_position_layout(d, state, master_copy_mode);
    return write_with_template(path, data_folder, d, messages);
}

}  // namespace mavrel::files
