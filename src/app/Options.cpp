#include "app/Options.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace velmora {

QString Options::SampleCompanyFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/velmora/sample_company");
}

Options Options::FromCommandLine(const QStringList& arguments) {
    Options options;
    const QCommandLineOption company("company", "The company folder to show; the sample company by default.", "DIR",
                                     options.companyFolder);
    const QCommandLineOption data("data-dir", "Keep preferences, cache, gallery and files below this folder.", "DIR");
    const QCommandLineOption size("size", "The window's size, 1280x800 by default.", "WxH", "1280x800");
    const QCommandLineOption verbose("verbose", "Log information as well as warnings and errors.");

    QCommandLineParser parser;
    parser.setApplicationDescription("A 3D configurator for grave monuments.");
    parser.addHelpOption();
    parser.addOptions({company, data, size, verbose});
    parser.process(arguments);

    const auto sides = QRegularExpression("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$").match(parser.value(size));
    if (!sides.hasMatch() || !parser.positionalArguments().isEmpty()) {
        std::fputs(
            sides.hasMatch() ? "Unexpected argument; see --help.\n" : "--size expects a size such as 1280x800.\n",
            stderr);
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(verbose)) QLoggingCategory::setFilterRules("velmora.info=true");
    options.companyFolder = parser.value(company);
    options.dataFolder = parser.value(data);
    options.windowSize = {sides.captured(1).toInt(), sides.captured(2).toInt()};
    return options;
}

}  // namespace velmora
