// Packs a company folder for a content host; see docs/content.md.
#include <iostream>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "ContentPacker.h"

// Runs one packing and answers the exit code: 0 after a packing, 1 when PackContent throws
// PackError, 2 for a wrong number of folders. Other exceptions are not caught here.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Turns a company folder into static files that any web server can host as the app's remote content.");
    parser.addHelpOption();
    parser.addPositionalArgument("company", "the company folder, with its models and pictures");
    parser.addPositionalArgument("output", "the folder to publish; an earlier packing in it is kept");
    const QCommandLineOption lettora("lettora-address", "the address of the inscription catalog", "name",
                                     "Lettora_Runtime");
    parser.addOption(lettora);
    parser.process(app);
    // showHelp prints the usage and ends the process with code 2, so the two positional arguments
    // read below are sure to exist.
    if (parser.positionalArguments().size() != 2) parser.showHelp(2);

    try {
        const velmora::PackResult result = velmora::PackContent(
            {parser.positionalArguments()[0], parser.positionalArguments()[1], parser.value(lettora)});
        // The division drops the remainder: 1535 bytes are printed as 1 KiB, and 1023 as 0.
        std::cout << "Packed " << result.addresses << " addresses in " << result.files << " files ("
                  << result.bytes / 1024 << " KiB).\n";
    } catch (const velmora::PackError& error) {
        std::cerr << "velmora_content_packer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
