// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <string>
#include <utility>
#include <vector>

// A language of the test's own, as a translator might write one: the texts it is given, each
// under its context; every other text stays English. It speaks from when it is made until it
// goes (a QTranslator takes itself out of the application as it goes); a window takes the words
// it is made with from the languages installed then.
class TestLanguage : public QTranslator {
  public:
    struct Text {
        std::string context, english;
        QString translation;
    };

    explicit TestLanguage(std::vector<Text> texts) : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        for (const Text& text : texts_)
            if (text.context == context && text.english == source)
                return text.translation;
        return {};
    }
    bool isEmpty() const override { return false; }

  private:
    std::vector<Text> texts_;
};
