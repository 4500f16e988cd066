// Puts an environment variable back as it was when the test leaves its scope.
#pragma once

#include <cstdlib>
#include <string>

class RestoreEnv {
public:
    explicit RestoreEnv(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name)) {
            had_ = true;
            value_ = v;
        }
    }
    ~RestoreEnv()
    {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }
    RestoreEnv(const RestoreEnv&) = delete;
    RestoreEnv& operator=(const RestoreEnv&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string value_;
};
