// Replay driver of the preference-file fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   preference_table_replay <corpus folder or file>...
//   preference_table_replay --write-seeds <folder>   writes a settings file in UTF-8, in UTF-16
//                                                     and in UTF-32 by their marks, and one
//                                                     without a header

#include "replay_driver.h"

#include <QStringEncoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

const char settingsText[] = "Stable ID,Setting,Scope,Type,Default Value,User Value\n"
                            "grid.font,Grid Font,Core,Font,\"Sans,10\",\"Mono,11\"\n"
                            "save.backup,Keep Backup,Core,Boolean,false,true\n"
                            "find.note,Find Note,Core,Text,,\"two\nlines, \"\"quoted\"\"\"\n";

const char shortText[] = "Stable ID,User Value\r\nsave.backup,true\r\n";

const char headerlessText[] = "grid.font,\"Mono,11\"\nsave.backup,true\n,,,\nlast\n";

QByteArray encoded(const char *text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(text));
}

int writeSeeds(const QString &folder)
{
    const FuzzReplay::Seeds seeds {
        { QStringLiteral("settings-utf8.csv"), QByteArray(settingsText) },
        { QStringLiteral("settings-utf16le.csv"),
          encoded(settingsText, QStringConverter::Utf16LE) },
        { QStringLiteral("settings-utf32be.csv"), encoded(shortText, QStringConverter::Utf32BE) },
        { QStringLiteral("headerless.csv"), QByteArray(headerlessText) },
    };
    return FuzzReplay::writeSeedFiles(folder, seeds);
}

} // namespace

int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds,
                            "preference files read and written back");
}
