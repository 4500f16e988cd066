// The prompt interface answered with Qt's message boxes and file dialogs. The program
// installs it at start-up (InstallQtPrompt); tests keep their RecordingPrompt.
#pragma once

#include "Prompt.h"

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
