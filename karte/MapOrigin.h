#pragma once
// How a map was made, in its data file's first line: the program, its version
// and every option that determines the cells, as the command line writes them:
//   # wirrlauf-karte 1.3.0 --winkel1 -180:180 ... --aufloesung 256x256
//   # wirrlauf-karte 1.3.0 --messung ueberschlag --winkel1 ... --pendel 1 --aufloesung 256x256
// Given back to wirrlauf-karte with --daten, those words make the same file.
#include "karte/Arguments.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace karte {

// The line, without its line end.
std::string CommentLine(const Settings& settings);

// The command that computes the map of these settings into the data file at
// `dataPath`: "wirrlauf-karte --winkel1 … --daten karte.csv".
std::string CommandLine(const Settings& settings, const std::string& dataPath);

// The options a comment line names, read onto the defaults; nothing when the
// line is no comment line of this program; a German message when it is one
// but names something else than the cell options.
std::variant<std::optional<Settings>, std::string> SettingsOfCommentLine(std::string_view line);

// Takes the cell options of a map's file into the settings; an option that
// the command line gave with another value is a German message naming the
// option and both values.
std::optional<std::string> AdoptCellOptions(Settings& settings,
                                            const std::vector<std::string_view>& given,
                                            const CellSettings& file, const std::string& path);

} // namespace karte
