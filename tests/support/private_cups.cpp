// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_cups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace cupstest {
namespace {

using namespace testprocess;

// Filters and backends run as this user; a server started by root hands them to lp as the
// system's own does, anyone else keeps them.
QString runUser() {
    if (geteuid() == 0)
        return "User lp\nGroup lp\n";
    const passwd* user = getpwuid(geteuid());
    const group* group = getgrgid(getegid());
    if (!user || !group)
        throw std::runtime_error("cannot name the user running the tests");
    return QString("User %1\nGroup %2\n").arg(user->pw_name, group->gr_name);
}

} // namespace

PrivateCups::PrivateCups() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the print server");
    const QString root = dir_.path();
    for (const char* sub : {"spool/temp", "log", "cache", "state"})
        QDir(root).mkpath(sub);
    socket_ = dir_.filePath("socket");

    // FileDevice allows the file:///dev/null device; Printcap keeps /etc/printcap untouched.
    writeFile(dir_.filePath("cups-files.conf"), runUser() + QString(R"(FileDevice Yes
ServerRoot %1
StateDir %1/state
CacheDir %1/cache
RequestRoot %1/spool
TempDir %1/spool/temp
Printcap %1/printcap
AccessLog %1/log/access_log
ErrorLog %1/log/error_log
PageLog %1/log/page_log
Sandboxing Relaxed
)")
                                                                .arg(root));
    writeFile(dir_.filePath("cupsd.conf"), QString(R"(Listen %1
Browsing Off
LogLevel info
PreserveJobFiles Yes
PreserveJobHistory Yes
<Policy default>
<Limit All>
Order Allow,Deny
Allow all
</Limit>
</Policy>
)")
                                               .arg(socket_));

    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(dir_.filePath("log/cupsd_output"));
    endWithTestProcess(server_);
    server_.start(findTool("cupsd", "cups-daemon"), {"-f", "-c", dir_.filePath("cupsd.conf"), "-s",
                                                     dir_.filePath("cups-files.conf")});
    if (!server_.waitForStarted(patience.count()))
        throw std::runtime_error("cupsd did not start: " + server_.errorString().toStdString());
    if (!pollUntil(patience,
                   [&] {
                       return QFileInfo::exists(socket_) || server_.state() == QProcess::NotRunning;
                   }) ||
        server_.state() == QProcess::NotRunning) {
        const std::string said = log();
        stop();
        throw std::runtime_error("cupsd is not listening on " + socket_.toStdString() + ": " +
                                 said);
    }

    // libcups reads CUPS_SERVER once and keeps it; cupsSetServer moves this process for good.
    if (qEnvironmentVariableIsSet("CUPS_SERVER"))
        previousServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    cupsSetServer(socket_.toLocal8Bit().constData());
    // A destination named in the environment would win over the server's default.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");

    admin("lpadmin", {"-p", queue, "-E", "-v", "file:///dev/null"});
    admin("lpadmin", {"-d", queue});
}

PrivateCups::~PrivateCups() {
    stop();
    cupsSetServer(nullptr);
    if (previousServer_)
        qputenv("CUPS_SERVER", *previousServer_);
    else
        qunsetenv("CUPS_SERVER");
}

void PrivateCups::removeQueue() {
    admin("lpadmin", {"-x", queue});
}

void PrivateCups::stop() {
    if (server_.state() == QProcess::NotRunning)
        return;
    resume();
    stopServer(server_, patience);
}

void PrivateCups::pause() {
    if (server_.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
}

void PrivateCups::resume() {
    if (server_.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
}

void PrivateCups::admin(const QString& tool, const QStringList& arguments) const {
    runTool(findTool(tool.toLocal8Bit().constData(), "cups-client"),
            QStringList{"-h", socket_} + arguments);
}

std::vector<QString> PrivateCups::jobFiles() const {
    std::vector<QString> files;
    const QDir spool(dir_.filePath("spool"));
    // d<job>-<document>: job numbers are zero-padded, so the names sort by age.
    for (const QString& name : spool.entryList({"d*-001"}, QDir::Files, QDir::Name))
        files.push_back(spool.filePath(name));
    return files;
}

std::vector<std::string> PrivateCups::waitForJobTexts(std::size_t count, Timeout timeout,
                                                      Reader reader) const {
    if (!pollUntil(timeout, [&] { return jobFiles().size() >= count; }))
        throw std::runtime_error("the print server took " + std::to_string(jobFiles().size()) +
                                 " jobs, not " + std::to_string(count) + "; its log:\n" + log());
    std::vector<std::string> texts;
    for (const QString& file : jobFiles())
        texts.push_back(
            (reader == Reader::MuPdf
                 ? runTool(findTool("mutool", "mupdf-tools"), {"draw", "-F", "txt", file})
                 : runTool(findTool("pdftotext", "poppler-utils"), {file, "-"}))
                .toStdString());
    return texts;
}

std::vector<std::string> PrivateCups::jobTitles() const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, std::string>> numbered;
    for (int i = 0; i < count; ++i)
        numbered.emplace_back(jobs[i].id, jobs[i].title ? jobs[i].title : "");
    cupsFreeJobs(count, jobs);
    std::ranges::sort(numbered);
    std::vector<std::string> titles;
    for (auto& [id, title] : numbered)
        titles.push_back(std::move(title));
    return titles;
}

std::string PrivateCups::log() const {
    std::string text;
    for (const char* name : {"log/cupsd_output", "log/error_log"}) {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll().toStdString();
    }
    return text;
}

std::vector<std::string> printedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \f") != std::string::npos)
            lines.push_back(line);
    return lines;
}

} // namespace cupstest
