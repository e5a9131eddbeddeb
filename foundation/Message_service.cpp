#include "Message_service.h"

#include <QDebug>

namespace {
TMessageService*& Installed() {
    static TMessageService* installed = nullptr;
    return installed;
}

QString TitleOrMessage(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Message") : title;
}

TMessageAnswer ShowBox(QObject* owner, const QString& title, const QStringList& paragraphs, bool okOnly) {
    TMessageRequest request;
    request.owner = owner;
    request.title = title;
    request.paragraphs = paragraphs;
    request.okOnly = okOnly;
    return MessageService().Show(request);
}
} // namespace

TMessageService& MessageService() {
    TMessageService* installed = Installed();
    return installed ? *installed : HeadlessMessageService();
}

TMessageService* InstallMessageService(TMessageService* service) {
    TMessageService* previous = Installed();
    Installed() = service;
    return previous;
}

void TMessageService::Log(const QString& text) {
    qInfo().noquote() << text;
}

bool TMessageService::LogOnce(const QString& text) {
    if (loggedOnce.contains(text))
        return false;
    loggedOnce.insert(text);
    Log(text);
    return true;
}

void THeadlessMessageService::Log(const QString& text) {
    logged.append(text);
}

TMessageAnswer THeadlessMessageService::Show(const TMessageRequest& request) {
    shown.push_back({request.title, request.paragraphs, request.okOnly});
    if (request.okOnly)
        return TMessageAnswer::Ok;
    return answerYes ? TMessageAnswer::Yes : TMessageAnswer::No;
}

bool THeadlessMessageService::PromptText(const TTextPromptRequest& request, QString& answer) {
    shown.push_back({request.caption, {request.prompt}, false});
    if (!acceptPrompts)
        return false;
    answer = request.value;
    return true;
}

QStringList THeadlessMessageService::Texts() const {
    QStringList texts;
    for (const TRecord& record : shown)
        texts << record.paragraphs.join('\n');
    return texts;
}

THeadlessMessageService& HeadlessMessageService() {
    static THeadlessMessageService service;
    return service;
}

void ShowMessageBox(const QString& text, QObject* owner, const QString& title) {
    ShowBox(owner, title, {text}, true);
}

void ShowPlayerMessageBox(const QString& text, QObject* owner, const QString& leaderLastName,
                          const QString& title) {
    ShowMessageBox(text, owner, leaderLastName + QLatin1Char(' ') + title);
}

void ShowMessageLines(const QStringList& paragraphs, QObject* owner, const QString& title) {
    ShowBox(owner, TitleOrMessage(title), paragraphs, true);
}

bool AskYesNo(const QString& text, QObject* owner, const QString& title) {
    return ShowBox(owner, TitleOrMessage(title), {text}, false) == TMessageAnswer::Yes;
}

bool AskYesNoLines(const QStringList& paragraphs, QObject* owner, const QString& title) {
    return ShowBox(owner, TitleOrMessage(title), paragraphs, false) == TMessageAnswer::Yes;
}

QString InputQueryText(const QString& caption, const QString& prompt, const QString& value, QObject* owner) {
    TTextPromptRequest request;
    request.owner = owner;
    request.caption = caption;
    request.prompt = prompt;
    request.value = value;
    QString answer;
    return MessageService().PromptText(request, answer) ? answer : QString();
}

std::optional<TMessageAnswer> MessageKeyAnswer(QChar key, bool okOnly) {
    if (key == QLatin1Char(' ') || key == QLatin1Char('y'))
        return TMessageAnswer::Yes;
    if (key == QLatin1Char('n'))
        return okOnly ? TMessageAnswer::Yes : TMessageAnswer::No;
    return std::nullopt;
}

QString TrimmedText(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}
