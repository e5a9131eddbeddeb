#include "Scripted_messages.h"

#include <gtest/gtest.h>

TScriptedMessages::TScriptedMessages() : previous(InstallMessageService(this)) {}

TScriptedMessages::~TScriptedMessages() { InstallMessageService(previous); }

TMessageAnswer TScriptedMessages::Show(const TMessageRequest& request) {
    const QString text = request.paragraphs.join('\n');
    shown.push_back({request.title, text, request.okOnly});
    if (request.okOnly)
        return TMessageAnswer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return TMessageAnswer::Closed;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes ? TMessageAnswer::Yes : TMessageAnswer::No;
}

bool TScriptedMessages::PromptText(const TTextPromptRequest& request, QString& answer) {
    shown.push_back({request.caption, request.prompt, false});
    if (promptAnswers.empty()) {
        ADD_FAILURE() << "unscripted prompt: " << request.prompt.toStdString();
        return false;
    }
    const QString typed = promptAnswers.front();
    promptAnswers.pop_front();
    if (typed.isNull())
        return false;
    answer = typed;
    return true;
}

QStringList TScriptedMessages::Texts() const {
    QStringList texts;
    for (const TShown& s : shown)
        texts << s.text;
    return texts;
}

bool TScriptedMessages::Saw(const QString& fragment) const {
    for (const TShown& s : shown)
        if (s.text.contains(fragment))
            return true;
    return false;
}
