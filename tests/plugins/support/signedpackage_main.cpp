/*
 * Turns the command line into one SignedPackageBuilder call. The steps run in order: check the
 * arguments, get a key, read the library, then write a folder or an archive. A wrong command line
 * returns 2 and a failure in the work returns 1, with messages on standard error.
 */
#include "signedpackagebuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Writes a signed plug-in package for trying verification by hand or from another program's
// tests, and prints the public key the package verifies against in Base64.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a signed plug-in package."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("The package folder, or the archive with --zip."));
    const QCommandLineOption idOption(QStringLiteral("id"), QStringLiteral("The plug-in id."),
                                      QStringLiteral("id"), QStringLiteral("plugin.sample"));
    const QCommandLineOption keyOption(
        QStringLiteral("key"),
        QStringLiteral("A secret key file to sign with; made when it does not exist."),
        QStringLiteral("file"));
    const QCommandLineOption libraryOption(QStringLiteral("library"),
                                           QStringLiteral("A file to ship as the library."),
                                           QStringLiteral("file"));
    const QCommandLineOption mutationOption(QStringLiteral("mutation"),
                                            QStringLiteral("One fault to write into the package."),
                                            QStringLiteral("name"), QStringLiteral("none"));
    const QCommandLineOption zipOption(QStringLiteral("zip"),
                                       QStringLiteral("Write a zip archive."));
    parser.addOptions({ idOption, keyOption, libraryOption, mutationOption, zipOption });
    // Ends the program itself for --help or an unknown option, so the code below sees options that
    // parsed.
    parser.process(application);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "One output path is needed\n";
        return 2;
    }
    SignedPackageBuilder::Mutation mutation;
    // Without --mutation the value is "none", which the name table also holds, so the default
    // needs no case of its own.
    if (!SignedPackageBuilder::mutationFromName(parser.value(mutationOption), mutation)) {
        err << "Unknown mutation " << parser.value(mutationOption) << '\n';
        return 2;
    }
    QString error;
    // With --key the same file gives the same public key on each run, so packages made at
    // different times verify against one key. Without it the pair is lost when the program ends.
    const SigningKeyPair key = parser.isSet(keyOption)
        ? SigningKeyPair::loadOrGenerate(parser.value(keyOption), &error)
        : SigningKeyPair::generate();
    // An empty public key is how both ways of getting a pair report failure.
    if (key.publicKey.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    // Hashing and signing work on any bytes, so this short text will do when no library is given.
    QByteArray library = QByteArrayLiteral("library");
    if (parser.isSet(libraryOption)) {
        QFile file(parser.value(libraryOption));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "Cannot read " << file.fileName() << '\n';
            return 1;
        }
        library = file.readAll();
    }
    SignedPackageBuilder builder
        = SignedPackageBuilder::plugin(key, parser.value(idOption), library);
    // Has to come before the writing, which is when the mutation is applied.
    builder.setMutation(mutation);
    const QString output = parser.positionalArguments().first();
    const bool written = parser.isSet(zipOption) ? builder.writeArchive(output, &error)
                                                 : builder.write(output, &error);
    if (!written) {
        err << error << '\n';
        return 1;
    }
    // Standard output carries the key alone, so a calling program can read it as it stands.
    QTextStream(stdout) << key.publicKey.toBase64() << '\n';
    return 0;
}
