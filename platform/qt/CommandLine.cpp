// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CommandLineOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

// The options Qt 6 takes out of the command line itself on Linux (QGuiApplication,
// QApplication and the X11 platform), so that they pass here. A session manager restarts
// the program with -session.
const char *const QtOptionsWithValue[]
    = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
        "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "visual", "qmljsdebugger"};
const char *const QtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel", "qdebug"};

void AddHidden(QCommandLineParser &parser, const char *name, const QString &valueName = QString())
{
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void Print(std::FILE *stream, const QString &text)
{
    ::Print(stream, std::string(text.toLocal8Bit().constData()));
}

} // namespace

std::optional<int> ReadCommandLine(
    int argc, char **argv, const char *name, const char *version, const char *description)
{
    if (argc < 2)
        return std::nullopt;
    // The parser names the program in its usage line after a core application object.
    // It gets a copy of the arguments, since it would take out the few options it knows
    // before the real application object sees them.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    // Qt's options are single-dash words (-platform), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all would promise Qt's options, which a core
    // application object does not know.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption versionOption = parser.addVersionOption();
    for (const char *option : QtOptionsWithValue)
        AddHidden(parser, option, QStringLiteral("value"));
    for (const char *flag : QtFlags)
        AddHidden(parser, flag);

    QString error;
    if (!parser.parse(QCoreApplication::arguments()))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        Print(stderr, QStringLiteral("%1: %2\n").arg(QString::fromUtf8(name), error));
        return 2;
    }
    if (parser.isSet(help))
        return PrintToStandardOutput(name, parser.helpText().toLocal8Bit().toStdString());
    if (parser.isSet(versionOption))
        return PrintToStandardOutput(name,
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toLocal8Bit()
                .toStdString());
    return std::nullopt;
}
