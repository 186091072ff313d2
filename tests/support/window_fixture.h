// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message_box.h"
#include "support/modal_boxes.h"
#include "support/recording_services.h"
#include "window/converter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Everything a user sees of the window at one moment.
struct ControlState {
    std::string text1, text2, text3;
    std::string label1, label2, label3;
    bool text2Visible = true, label2Visible = true;
    int mode = 0; // the selected mode, 0 for none

    bool operator==(const ControlState&) const = default;
};
void PrintTo(const ControlState& state, std::ostream* os);

// Where a user clicks a button: a mode button on its circle, since its caption may fill only a
// part of it (a short Chinese or Japanese one) and a click on the rest selects nothing; any other
// button in its middle.
QPoint whereAUserClicks(const QAbstractButton& button);

// A real Converter window on the offscreen platform with real message boxes, answered through
// `boxes`. The printer and the end of the process are recorded unless a test swaps them; numbers
// are in the C locale's notation unless a test gives another.
class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(runtime::Printer* printer = nullptr, runtime::NumberNotation notation = {});
    void SetUp() override { form->show(); }
    void TearDown() override;

    // What a user does.
    void click(const char* control);
    void chooseMenuItem(const char* item);
    void selectMode(int mode); // clicks the mode's button; fails the test if it stays unselected
    void typeInto(const char* box, const QString& text); // replaces what the box held
    void convert(const QString& value, int mode);        // selects, types, clicks "Convert"

    ControlState state() const;

    ModalBoxes boxes;
    runtime::QtMessageBoxes qtBoxes;
    RecordingPrinter recordingPrinter;
    RecordingExit exits;
    std::unique_ptr<Converter> form;
};
