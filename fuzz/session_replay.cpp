// Replay driver of the editor session fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   session_replay <corpus folder or file>...
//   session_replay --write-seeds <folder>   writes a session as the program writes one, one
//                                           past the bound on windows and one past the bound
//                                           on a pane's tabs

#include "app/editorsessionfile.h"
#include "replay_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

const char writtenText[]
    = R"({"active_window":1,"version":1,"windows":[{"active_pane":1,"columns":[{"panes":[)"
      R"({"active_tab":0,"files":[{"horizontal_scroll":0,"mode":0,"path":"/data/a.csv",)"
      R"("vertical_scroll":700},{"horizontal_scroll":3,"mode":3,"path":"/data/b.csv",)"
      R"("vertical_scroll":0}],"size":400},{"active_tab":-1,"files":[],"size":1}],"size":900})"
      R"(,{"panes":[{"active_tab":0,"files":[{"mode":1,"path":"/data/c.csv"}],"size":1}],)"
      R"("size":300}]},{"active_pane":0,"columns":[{"panes":[{"active_tab":0,"files":[)"
      R"({"mode":2,"path":"/data/d.csv"}],"size":1}],"size":1}]}]})";

// The least each element can be, so that the replay's mutations stay quick.
QByteArray repeated(const QByteArray &element, int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + element;
    return list;
}

int writeSeeds(const QString &folder)
{
    using EditorSessionFile::maxTabsPerPane;
    using EditorSessionFile::maxWindows;
    const FuzzReplay::Seeds seeds {
        { QStringLiteral("written.json"), QByteArray(writtenText) },
        { QStringLiteral("windows-past-bound.json"),
          R"({"version":1,"active_window":70,"windows":[)" + repeated("{}", maxWindows + 6)
              + "]}" },
        { QStringLiteral("tabs-past-bound.json"),
          R"({"version":1,"windows":[{"columns":[{"panes":[{"files":[)"
              + repeated("{}", maxTabsPerPane + 2) + "]}]}]}]}" },
    };
    return FuzzReplay::writeSeedFiles(folder, seeds);
}

} // namespace

int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds, "sessions read");
}
