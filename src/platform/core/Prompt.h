// Every message box and file dialog goes through this interface, so layers without widgets
// can ask the user, and tests can answer and record what was asked. Texts are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class IPrompt {
public:
    virtual ~IPrompt() = default;

    virtual PromptAnswer Message(const std::string& text, const std::string& caption,
                                 PromptButtons buttons, PromptIcon icon) = 0;
    // A box with an OK button that the caller does not wait for: it stays up until the user
    // closes it while the caller goes on. A prompt that cannot leave a box up answers it at
    // once through Message.
    virtual void Notice(const std::string& text, const std::string& caption, PromptIcon icon)
    {
        Message(text, caption, PromptButtons::Ok, icon);
    }

    // File dialogs answer the chosen path, or an empty text when cancelled. `filter` is in
    // Qt's form ("Configuration (*.qcf)"); `folder` is where the dialog starts.
    virtual std::string OpenFileName(const std::string& title, const std::string& folder,
                                     const std::string& filter) = 0;
    virtual std::string SaveFileName(const std::string& title, const std::string& folder,
                                     const std::string& filter, const std::string& defaultSuffix) = 0;
    virtual std::string FolderName(const std::string& title, const std::string& folder) = 0;
};

// The prompt in force. Until a window layer installs its own, a recorder that answers the
// first choice of each box and cancels every file dialog is used.
IPrompt& Prompt();
// Installs `prompt` (not owned; null restores the default) and answers the previous one.
IPrompt* SetPrompt(IPrompt* prompt);

// A prompt for tests: answers from queues and records every question.
class RecordingPrompt : public IPrompt {
public:
    struct Asked {
        std::string kind; // "message", "open", "save", "folder"
        std::string text;
        std::string caption;
        PromptButtons buttons = PromptButtons::Ok;
        PromptIcon icon = PromptIcon::None;
        std::string suffix; // a save dialog's default suffix
    };

    std::vector<Asked> asked;
    std::vector<PromptAnswer> answers;   // taken in order; when empty, the first button
    std::vector<std::string> fileAnswers; // taken in order; when empty, cancel ("")

    PromptAnswer Message(const std::string& text, const std::string& caption,
                         PromptButtons buttons, PromptIcon icon) override;
    // Recorded as a message box with OK; it takes no answer from the queue.
    void Notice(const std::string& text, const std::string& caption, PromptIcon icon) override;
    std::string OpenFileName(const std::string& title, const std::string& folder,
                             const std::string& filter) override;
    std::string SaveFileName(const std::string& title, const std::string& folder,
                             const std::string& filter, const std::string& defaultSuffix) override;
    std::string FolderName(const std::string& title, const std::string& folder) override;

    // Texts of the message boxes asked so far, in order.
    std::vector<std::string> Messages() const;
};

// Installs a prompt for the life of the guard (tests).
class ScopedPrompt {
public:
    explicit ScopedPrompt(IPrompt* p) : previous_(SetPrompt(p)) {}
    ~ScopedPrompt() { SetPrompt(previous_); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    IPrompt* previous_;
};
