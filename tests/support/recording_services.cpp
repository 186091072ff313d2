// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_services.h"

#include <utility>

void RecordingPrinter::printLine(const std::vector<std::string>& pieces) {
    open_.push_back(pieces);
}

void RecordingPrinter::endDocument() {
    // The lines are taken and the refusal cleared before throwing, so a refused document is
    // dropped and the next one starts empty.
    auto lines = std::exchange(open_, {});
    if (auto reason = std::exchange(refusal_, std::nullopt))
        throw runtime::PrinterError(*reason);
    documents.push_back(std::move(lines));
}
