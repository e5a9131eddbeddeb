#pragma once
// A message service for tests: records every box, answers questions from a script, and fails the running
// test on a question or prompt nobody scripted. Installed for the life of the object.

#include "Message_service.h"

#include <deque>

class TScriptedMessages : public TMessageService {
public:
    TScriptedMessages();
    ~TScriptedMessages() override;

    struct TShown {
        QString title;
        QString text; // paragraphs joined with new lines
        bool okOnly = true;
    };
    std::vector<TShown> shown;
    std::deque<bool> answers;          // queued answers to yes/no questions
    std::deque<QString> promptAnswers; // queued texts for prompts; a null QString cancels
    QStringList logged;                // every text logged, in order

    TMessageAnswer Show(const TMessageRequest& request) override;
    bool PromptText(const TTextPromptRequest& request, QString& answer) override;
    void Log(const QString& text) override { logged.append(text); }

    QStringList Texts() const;
    // True when some message shown so far contains the fragment.
    bool Saw(const QString& fragment) const;

private:
    TMessageService* previous;
};
