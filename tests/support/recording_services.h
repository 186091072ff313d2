// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_lines.h"
#include "runtime/printer.h"
#include "runtime/program_end.h"

#include <optional>
#include <string>
#include <vector>

// Keeps each finished document as the lines it was given, piece by piece.
class RecordingPrinter final : public runtime::Printer {
  public:
    void printLine(const std::vector<std::string>& pieces) override;
    void endDocument() override;

    // The next document fails with this reason when it ends.
    void refuseNextDocument(std::string reason) { refusal_ = std::move(reason); }

    std::vector<std::vector<ReportLine>> documents;

  private:
    std::vector<ReportLine> open_;
    std::optional<std::string> refusal_;
};

// Records the end of the program instead of ending the test process.
class RecordingExit final : public runtime::ProcessExit {
  public:
    void exit(int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};
