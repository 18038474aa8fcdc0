#pragma once

#include <QSize>
#include <QStringList>

namespace velmora {

struct Options {
    QString companyFolder = SampleCompanyFolder();
    /// Empty for the user's usual folders.
    QString dataFolder;
    QSize windowSize{1280, 800};

    static QString SampleCompanyFolder();
    /// Ends the process after --help, --version or a mistake.
    static Options FromCommandLine(const QStringList& arguments);
};

}  // namespace velmora
