#pragma once

// The one-instance pattern of the program's services.
//
//     class ToDates : public TSingleton<ToDates, ToStrings>
//     {
//     public:
//         static constexpr const char kDienstName[] = "ToDates";
//         ...
//     };
//     inline ToDates &oDates() { return ToDates::dienst(); }
//
// The constructor of the base first checks that every service listed after
// the class exists; a service created before one it needs stops the program
// at once with a message naming the missing one, instead of failing at its
// first use deep inside. Then it registers the new object, and the base's
// destructor unregisters it. dienst() returns the registered object and stops
// the program with a message naming the service when there is none.
//
// The program has exactly one instance of each: AppServices creates them in
// start order. A test may create a second one for a while; the newest is the
// registered one until it ends. The file that defines a service's constructor
// includes the headers of the services listed after it.
namespace TSingletonDetail {
[[noreturn]] void fehlt(const char *dienst);
[[noreturn]] void vorherFehlt(const char *dienst, const char *vorher);

// The registered object of T, as its TSingleton base.
template<class T>
inline void *g_instanz = nullptr;
} // namespace TSingletonDetail

template<class T, class... Vorher>
class TSingleton
{
public:
    // The registered instance; stops the program when there is none.
    [[nodiscard]] static T &dienst()
    {
        if (!TSingletonDetail::g_instanz<T>)
            TSingletonDetail::fehlt(T::kDienstName);
        return *instanz();
    }
    // The registered instance, or nullptr.
    [[nodiscard]] static T *vorhanden() { return TSingletonDetail::g_instanz<T> ? instanz() : nullptr; }

    TSingleton(const TSingleton &) = delete;
    TSingleton &operator=(const TSingleton &) = delete;

protected:
    TSingleton()
    {
        (pruefe<Vorher>(), ...);
        TSingletonDetail::g_instanz<T> = static_cast<TSingleton *>(this);
    }
    ~TSingleton()
    {
        if (TSingletonDetail::g_instanz<T> == static_cast<TSingleton *>(this))
            TSingletonDetail::g_instanz<T> = nullptr;
    }

private:
    // Stored as the base: the derived object is not built yet when it registers.
    static T *instanz() { return static_cast<T *>(static_cast<TSingleton *>(TSingletonDetail::g_instanz<T>)); }

    template<class D>
    static void pruefe()
    {
        if (!TSingletonDetail::g_instanz<D>)
            TSingletonDetail::vorherFehlt(T::kDienstName, D::kDienstName);
    }
};
