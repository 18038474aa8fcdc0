#pragma once

#include <QSize>
#include <QStringList>

namespace velmora {

struct Options {
    QString companyFolder = SampleCompanyFolder();
    /// Empty for the user's usual folders.
    QString dataFolder;
    QSize windowSize{1280, 800};
    /// A backend to sign in at: the run uses the backend and this address as its Production base URL. Empty keeps
    /// the company's own run mode and addresses.
    QString backendUrl;
    /// The address that the app was opened with, such as the end of a sign-in in the browser.
    QString deepLink;

    static QString SampleCompanyFolder();
    /// Ends the process after --help, --version or a mistake.
    static Options FromCommandLine(const QStringList& arguments);
};

}  // namespace velmora
