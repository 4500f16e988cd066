/*
 * Routes message boxes and file dialogs to a prompt that can be swapped. Prompt answers the
 * installed one, kept in an atomic pointer, or a process-wide RecordingPrompt when none is
 * installed. The recorder logs each question in asked, answers boxes from its answers queue or
 * with the first button, and answers dialogs from fileAnswers or with an empty path.
 */
#include "Prompt.h"

#include <atomic>

namespace {

PromptAnswer FirstButton(PromptButtons b)
{
    switch (b) {
    case PromptButtons::Ok:
    case PromptButtons::OkCancel: return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Retry;
    case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    }
    // Reached only for a value outside the enumeration.
    return PromptAnswer::Ok;
}

RecordingPrompt& DefaultPrompt()
{
    // Created on first use, and only when no prompt was ever installed before that call.
    static RecordingPrompt p;
    return p;
}

std::atomic<IPrompt*> g_prompt{nullptr};

} // namespace

IPrompt& Prompt()
{
    IPrompt* p = g_prompt.load();
    return p != nullptr ? *p : DefaultPrompt();
}

IPrompt* SetPrompt(IPrompt* prompt)
{
    // exchange hands back the previous prompt, so ScopedPrompt can put it back in the order guards
    // unwind.
    return g_prompt.exchange(prompt);
}

PromptAnswer RecordingPrompt::Message(const std::string& text, const std::string& caption,
                                      PromptButtons buttons, PromptIcon icon)
{
    asked.push_back({"message", text, caption, buttons, icon, {}});
    // With an empty queue, YesNoCancel answers Yes and AbortRetryIgnore answers Abort.
    if (answers.empty())
        return FirstButton(buttons);
    PromptAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

void RecordingPrompt::Notice(const std::string& text, const std::string& caption, PromptIcon icon)
{
    asked.push_back({"message", text, caption, PromptButtons::Ok, icon, {}});
}

namespace {
std::string TakeFile(std::vector<std::string>& q)
{
    if (q.empty())
        return {};
    std::string f = q.front();
    q.erase(q.begin());
    return f;
}
} // namespace

std::string RecordingPrompt::OpenFileName(const std::string& title, const std::string& folder,
                                          const std::string& filter)
{
    // For file dialogs the starting folder is recorded as text and the title as caption; the
    // filter is not recorded.
    asked.push_back({"open", folder, title, PromptButtons::Ok, PromptIcon::None, {}});
    return TakeFile(fileAnswers);
}

std::string RecordingPrompt::SaveFileName(const std::string& title, const std::string& folder,
                                          const std::string& filter, const std::string& defaultSuffix)
{
    asked.push_back({"save", folder, title, PromptButtons::Ok, PromptIcon::None, defaultSuffix});
    return TakeFile(fileAnswers);
}

std::string RecordingPrompt::FolderName(const std::string& title, const std::string& folder)
{
    asked.push_back({"folder", folder, title, PromptButtons::Ok, PromptIcon::None, {}});
    return TakeFile(fileAnswers);
}

std::vector<std::string> RecordingPrompt::Messages() const
{
    std::vector<std::string> out;
    // Notices are recorded with the kind "message", so they appear here alongside answered boxes.
    for (const auto& a : asked)
        if (a.kind == "message")
            out.push_back(a.text);
    return out;
}
