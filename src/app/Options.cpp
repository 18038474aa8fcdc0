/*
 * Turns the command line into an Options value, or ends the process with a message. The parser
 * answers help and unknown options itself; then the size, the backend and the address are checked
 * in that order, and the first failure is the one printed. The parsed values are copied into the
 * result only after that.
 */
#include "app/Options.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace velmora {
namespace {

bool IsBackendUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

/// An absolute address with a scheme of its own, such as entitlements://auth?code=…; whether it is one that the app
/// answers is for the sign-in to decide.
bool IsAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // A Windows path such as C:/x parses with the one-letter scheme "c", hence the length test; a
    // relative path has no scheme and fails it as well.
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

}  // namespace

QString Options::SampleCompanyFolder() {
    // Needs the application object, which knows the path: /opt/v/bin gives
    // /opt/v/share/velmora/sample_company.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/velmora/sample_company");
}

Options Options::FromCommandLine(const QStringList& arguments) {
    Options options;
    const QCommandLineOption company("company", "The company folder to show; the sample company by default.", "DIR",
                                     options.companyFolder);
    const QCommandLineOption data("data-dir", "Keep preferences, cache, gallery and files below this folder.", "DIR");
    const QCommandLineOption size("size", "The window's size, 1280x800 by default.", "WxH", "1280x800");
    const QCommandLineOption verbose("verbose", "Log information as well as warnings and errors.");
    const QCommandLineOption backend("backend",
                                     "Sign in at this backend, for example http://127.0.0.1:8080: the run uses it as "
                                     "its Production address.",
                                     "URL");

    QCommandLineParser parser;
    parser.setApplicationDescription("A 3D configurator for grave monuments.");
    parser.addHelpOption();
    parser.addOptions({company, data, size, verbose, backend});
    parser.addPositionalArgument("address",
                                 "The address that opened the app, such as the end of a sign-in in the "
                                 "browser. A running app with the same data folder takes it over.",
                                 "[address]");
    parser.process(arguments);

    // The address may carry a one-time code, so no message repeats it.
    const QStringList positional = parser.positionalArguments();
    // Each side has three or four digits and no leading zero, so 100 to 9999: 1280x800 matches,
    // 99x800 does not.
    const auto sides = QRegularExpression("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$").match(parser.value(size));
    const char* mistake = !sides.hasMatch() ? "--size expects a size such as 1280x800.\n"
                          : parser.isSet(backend) && !IsBackendUrl(parser.value(backend))
                              ? "--backend expects an http or https address such as http://127.0.0.1:8080.\n"
                          : positional.size() > 1 || (positional.size() == 1 && !IsAddress(positional.front()))
                              ? "Unexpected argument; see --help.\n"
                              : nullptr;
    if (mistake) {
        std::fputs(mistake, stderr);
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(verbose)) QLoggingCategory::setFilterRules("velmora.info=true");
    options.companyFolder = parser.value(company);
    options.dataFolder = parser.value(data);
    options.windowSize = {sides.captured(1).toInt(), sides.captured(2).toInt()};
    options.backendUrl = parser.value(backend);
    // Empty when no address was given, since value(0) does not fail on an empty list.
    options.deepLink = positional.value(0);
    return options;
}

}  // namespace velmora
