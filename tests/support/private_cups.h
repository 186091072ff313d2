// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/processes.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cupstest {

using testprocess::patience;
using testprocess::Timeout;

// A CUPS server of the test's own, in a temporary folder and listening only on its own Unix
// socket, with one queue "Office" that is its default destination. Every job's document is kept
// in the spool, and the queue's device is /dev/null, so nothing reaches paper. This process is
// pointed at the server (CUPS_SERVER) while the object lives; the machine's own CUPS set-up is
// never read or changed. The server stops with the object, test failure or not.
class PrivateCups {
  public:
    static inline const QString queue = "Office";

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Deletes the queue: the server then has no printer and no default destination.
    void removeQueue();
    // Stops the server as if it had gone away; the socket is gone with it.
    void stop();
    // Freezes the server as if it hung: it keeps its socket but answers nothing until resumed.
    void pause();
    void resume();
    // Runs a CUPS administration tool (lpadmin, cupsdisable, cupsreject...) against this server.
    void admin(const QString& tool, const QStringList& arguments) const;

    // The documents of the jobs the server has taken so far, oldest first.
    std::vector<QString> jobFiles() const;
    // How a document's text is read back: as poppler's pdftotext reads it (and a desktop's PDF
    // viewer copies it), or as MuPDF's mutool does, which keeps the words whole where poppler
    // splits them: at a mark placed on its letter (Thai ฟุต) or inside an Arabic word.
    enum class Reader { Poppler, MuPdf };
    // Waits until `count` jobs have been taken and returns the text of each document as the
    // reader extracts it; throws if fewer come in time.
    std::vector<std::string> waitForJobTexts(std::size_t count, Timeout timeout = patience,
                                             Reader reader = Reader::Poppler) const;

    // The title of each job the server has taken, oldest first.
    std::vector<std::string> jobTitles() const;

    // The server's own log, for failure messages.
    std::string log() const;

  private:
    QTemporaryDir dir_;
    QProcess server_;
    QString socket_;
    std::optional<QByteArray> previousServer_;
};

// Wakes a hung server if the program still waits on it after a minute, so that a program that
// would wait for ever fails the test (its report then prints) instead of hanging it.
class Watchdog {
  public:
    explicit Watchdog(PrivateCups& cups)
        : thread_([this, &cups] {
              std::unique_lock lock(mutex_);
              if (!released_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; }))
                  cups.resume();
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        released_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    std::thread thread_;
};

// The lines of a text as pdftotext gives them, blank lines left out.
std::vector<std::string> printedLines(const std::string& text);

} // namespace cupstest
