#pragma once

#include <QString>
#include <string>

#include "design/messages.h"
#include "design/state.h"
#include "drawing/dxf_writer.h"
#include "files/project.h"

namespace mavrel::files {

// The DXF drawings on disk: the template "dxf.xqj" of the data folder, then
// the entities, then the trailer, written whole or not at all.

inline constexpr const char* kDxfTemplateName = "dxf.xqj";

// The template's bytes, refused unless they end inside an open ENTITIES
// section (the entities are appended straight after them). Empty on
// success, else why not.
std::string read_dxf_template(const QString& data_folder, std::string& bytes);

// Template, entities and trailer into `path`, atomically: a failure leaves
// no file and an older one unchanged. Empty on success, else why not.
std::string write_dxf_file(const QString& path, const QString& data_folder, const DxfDrawing& entities);

// The job's DXF folder: the projects folder's DXF folder (any spelling of
// "dxf" that is there, else "Dxf"), the job, then the building and the
// floor when set. With `make` each missing level is made. `fault` says why
// the folder cannot be had (a project text that cannot be a folder name, no
// projects folder, a level that cannot be made); the path stays inside the
// projects folder.
struct DxfFolder {
    QString path;
    std::string fault;
};
DxfFolder dxf_folder(const QString& projects_folder, const ProjectStrings& project, bool make);

struct DxfSetup {
    QString projects_folder;  // the defaults window's projects folder
    QString data_folder;      // where the template is
    bool silent = false;      // after a print: no success or missing-reference message
    bool master_copy_mode = false;
    bool plain_rail_code = false;
};

// Writes the layout of the open calculation with its title block as
// <DXF folder>/<column reference>.dxf. Messages: "Dxf error" without a
// project or column reference (not when silent), "I/O Error" when the file
// cannot be written (also when silent), "Dxf created" with the path (not
// when silent). Reads the state only. Returns the file written, empty when
// none was. The caller then saves the ".prn" copy.
QString create_dxf_file(const DxfSetup& setup, const DesignState& state, const ProjectStrings& project,
                        MessageSink& messages);

// The support, its slab edges and seven control perimeters into `path`:
// "Dxf created" / "Dxf file created", or "Error" / "Dxf file not created".
bool create_generic_dxf(const QString& path, const QString& data_folder, const DesignState& support,
                        MessageSink& messages);

// The layout of the current position without a title block, as the studs
// editor writes it: "Dxf created" / "Dxf file created", or "Error" / "Dxf
// file not created".
bool create_layout_dxf(const QString& path, const QString& data_folder, const DesignState& state,
                       bool master_copy_mode, MessageSink& messages);

// The title block's texts of the project fields.
DxfTitle dxf_title(const ProjectStrings& project);

}  // namespace mavrel::files
