#pragma once
// Message and question boxes as a service. The model and the engine only ever call the free functions
// below; the main window installs the real dialog, the default service is headless, and tests install
// a scripted one.

#include <memory>
#include <optional>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

enum class TMessageAnswer { Yes, No, Ok, Closed };

struct TMessageRequest {
    QObject* owner = nullptr;
    QString title;
    // One item per paragraph; the dialog wraps each one on its own.
    QStringList paragraphs;
    bool okOnly = true;
};

struct TTextPromptRequest {
    QObject* owner = nullptr;
    QString caption;
    QString prompt;
    QString value;
};

class TMessageService {
public:
    virtual ~TMessageService() = default;
    // Blocks until the user closes the box and tells how it was closed.
    virtual TMessageAnswer Show(const TMessageRequest& request) = 0;
    // A one-line text prompt; true with the text typed when confirmed, false when cancelled.
    virtual bool PromptText(const TTextPromptRequest& request, QString& answer) = 0;
    // A report that needs no answer and must not stop play: kept in the log, never shown as a box. The
    // default writes it to the program's diagnostic output.
    virtual void Log(const QString& text);
    // Logs the text unless this service has logged the very same text before; true when it was logged.
    // Keeps a fault met on every look-up of a running game from filling the log.
    bool LogOnce(const QString& text);

private:
    QSet<QString> loggedOnce;
};

// The service in use. Never null: a headless service answers when nothing else is installed.
TMessageService& MessageService();
// Installs a service and returns the one it replaces; null puts the headless default back.
TMessageService* InstallMessageService(TMessageService* service);

// Records every message; answers questions and prompts by a set policy. The default service.
class THeadlessMessageService : public TMessageService {
public:
    struct TRecord {
        QString title;
        QStringList paragraphs;
        bool okOnly = true;
    };
    std::vector<TRecord> shown;
    bool answerYes = false;
    bool acceptPrompts = false;
    QStringList logged;

    TMessageAnswer Show(const TMessageRequest& request) override;
    bool PromptText(const TTextPromptRequest& request, QString& answer) override;
    void Log(const QString& text) override;
    // The text of every message shown, paragraphs joined by new lines.
    QStringList Texts() const;
};
THeadlessMessageService& HeadlessMessageService();

// Installs a service for the life of the object, then puts the previous one back.
class TMessageServiceScope {
public:
    explicit TMessageServiceScope(TMessageService& service) : previous(InstallMessageService(&service)) {}
    ~TMessageServiceScope() { InstallMessageService(previous); }
    TMessageServiceScope(const TMessageServiceScope&) = delete;
    TMessageServiceScope& operator=(const TMessageServiceScope&) = delete;

private:
    TMessageService* previous;
};

// The program's message boxes. The title rules differ on purpose: ShowMessageBox shows its title as given,
// the others keep "Message" when given an empty title.
void ShowMessageBox(const QString& text, QObject* owner = nullptr,
                    const QString& title = QStringLiteral("Message"));
// The title is the candidate's last name (empty when the player has none), a blank, then the title.
void ShowPlayerMessageBox(const QString& text, QObject* owner, const QString& leaderLastName,
                          const QString& title);
void ShowMessageLines(const QStringList& paragraphs, QObject* owner = nullptr,
                      const QString& title = QString());
bool AskYesNo(const QString& text, QObject* owner = nullptr,
              const QString& title = QStringLiteral("Message"));
bool AskYesNoLines(const QStringList& paragraphs, QObject* owner = nullptr, const QString& title = QString());

// A one-line text prompt with the value as its default text: the text as confirmed, untrimmed, or the empty
// text when cancelled, which callers cannot tell from a confirmed empty edit.
QString InputQueryText(const QString& caption, const QString& prompt, const QString& value,
                       QObject* owner = nullptr);

// How a released key answers the message dialog: a space or "y" says Yes; "n" says No where No shows and Yes
// in a box with OK alone; any other key, upper case included, answers nothing.
std::optional<TMessageAnswer> MessageKeyAnswer(QChar key, bool okOnly);

// The text without the characters of code 0 to 32 at either end.
QString TrimmedText(const QString& text);
