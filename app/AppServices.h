#pragma once

// Owns the program's service singletons. They are created in one fixed order
// (each exactly once) and deleted in the reverse order, so that every service
// can rely on the ones created before it for its whole lifetime.
class AppServices
{
public:
    AppServices();
    ~AppServices();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

private:
    struct Impl;
    Impl *d;
};
