// The prompt interface answered with Qt's message boxes and file dialogs. The program
// installs it at start-up (InstallQtPrompt); tests keep their RecordingPrompt.
#pragma once

#include "Prompt.h"

#include <QPointer>
#include <QWidget>

class QtPrompt : public IPrompt {
public:
    PromptAnswer Message(const std::string& text, const std::string& caption,
                         PromptButtons buttons, PromptIcon icon) override;
    void Notice(const std::string& text, const std::string& caption, PromptIcon icon) override;
    std::string OpenFileName(const std::string& title, const std::string& folder,
                             const std::string& filter) override;
    std::string SaveFileName(const std::string& title, const std::string& folder,
                             const std::string& filter, const std::string& defaultSuffix) override;
    std::string FolderName(const std::string& title, const std::string& folder) override;
};

// Installs one QtPrompt for the rest of the program's life.
void InstallQtPrompt();

// While it lives, the boxes and dialogs QtPrompt shows belong to `window` rather than to
// the window active at that moment, which may be a passing question about to close and
// take its children with it. A null window, or one gone meanwhile, leaves the usual choice.
class ScopedPromptParent {
public:
    explicit ScopedPromptParent(QWidget* window);
    ~ScopedPromptParent();
    ScopedPromptParent(const ScopedPromptParent&) = delete;
    ScopedPromptParent& operator=(const ScopedPromptParent&) = delete;

private:
    QPointer<QWidget> previous_;
};
