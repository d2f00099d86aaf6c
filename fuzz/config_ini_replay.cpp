// Replay driver of the configuration INI fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   config_ini_replay <corpus folder or file>...
//   config_ini_replay --write-seeds <folder>   writes a configuration as the program writes
//                                              one, one with older keys and one with sizes
//                                              past any screen

#include "replay_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

const char writtenText[]
    = "[main]\n"
      "preference_file_version=3.0.2\n"
      "window_geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0\\0\\0\\0\\0)\n"
      "window_state=2\n"
      "sidebar_folderpath_list=/data, /home/user/tables\n"
      "recent_filepath_list=/data/a.csv, \"/data/b, c.csv\"\n"
      "side_bar_show_width=250\n"
      "console_window_size=@Size(960 420)\n"
      "\n[import]\n"
      "delimiter=tab\n"
      "encoding=UTF-16 LE\n"
      "\n[print]\n"
      "page_setup\\custom_width=8.5\n"
      "printer_settings\\copies=1\n";

const char olderText[] = "[main]\n"
                         "show_editor_pane=true\n"
                         "editor_pane_show_height=140\n"
                         "[print]\n"
                         "page_setup\\margin_units=Millimeters\n";

const char outOfRangeText[] = "[main]\n"
                              "side_bar_show_width=-2147483648\n"
                              "utilities_panel_show_width=2147483647\n"
                              "data_analysis_panel_show_height=99999999999999999999\n"
                              "text_editor_window_size=@Size(2147483647 -1)\n"
                              "data_analysis_window_size=@Size(-2147483648 2147483647)\n";

int writeSeeds(const QString &folder)
{
    const FuzzReplay::Seeds seeds {
        { QStringLiteral("written.ini"), QByteArray(writtenText) },
        { QStringLiteral("older-keys.ini"), QByteArray(olderText) },
        { QStringLiteral("out-of-range.ini"), QByteArray(outOfRangeText) },
    };
    return FuzzReplay::writeSeedFiles(folder, seeds);
}

} // namespace

int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds, "configurations read");
}
