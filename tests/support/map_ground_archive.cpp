/*
 * Turns foothold rows into archive nodes, saves them in the object's temporary folder and hands
 * back nodes of the reopened file, which files_ keeps open.
 */
#include "map_ground_archive.h"

namespace pq::test {

void write_footholds(NxWriter::Node& foothold, const std::vector<FootholdRow>& rows) {
    for (const FootholdRow& row : rows) {
        NxWriter::Node& node = foothold[row.layer][row.group][row.id];
        node["x1"] = row.x1;
        node["y1"] = row.y1;
        node["x2"] = row.x2;
        node["y2"] = row.y2;
        node["prev"] = row.prev;
        node["next"] = row.next;
    }
}

NxNode GeneratedArchives::open(const NxWriter& writer, const std::string& name) {
    const std::string path = dir_.file(name);
    writer.save(path);
    files_.push_back(std::make_unique<NxFile>(path));
    return files_.back()->root();
}

NxNode GeneratedArchives::footholds(const std::vector<FootholdRow>& rows) {
    NxWriter writer;
    write_footholds(writer.root()["foothold"], rows);
    // The count of files already open makes the name, Map0.nx and then Map1.nx, so repeated calls
    // do not write over an open file.
    return open(writer, "Map" + std::to_string(files_.size()) + ".nx")["foothold"];
}

}  // namespace pq::test
