// The JavaScript host of the formatter: one JavaScriptCore context on a thread of its own.
// Callers post their call there and wait; a call made on that thread runs inline. A script that
// runs past the time limit is stopped by the engine; should a call still not come back (the
// engine stuck outside JavaScript), its caller gives up and the next call starts a new thread
// with a new context.
#include "Tools/CodeFormatter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

#include "Platform/JavaScriptCoreLimits.h"
#include "Platform/Localization.h"
#include "Settings/AppPaths.h"

namespace {

// Base names only: loadScripts adds ".js" and evaluates them in this order into one global scope,
// so a later script can see the globals of the earlier ones.
const char *const scriptNames[] = {"beautify.min", "beautify-css.min", "beautify-html.min", "sql-formatter.min"};

// How long a caller waits past the engine's own limit before it gives the thread up.
constexpr double abandonGraceSeconds = 10;

QString timeoutMessage(double seconds)
{
    return L("El formateador no terminó en %1 s y se detuvo.").arg(seconds);
}

QString toQString(JSStringRef s)
{
    // QChar and JSChar are both 16-bit UTF-16 units, so the cast converts nothing. The length is
    // passed because the engine's buffer has no terminating null, and QString copies the units, so
    // the result outlives the release of `s`.
    return QString(reinterpret_cast<const QChar *>(JSStringGetCharactersPtr(s)), qsizetype(JSStringGetLength(s)));
}

// The caller owns the result and must hand it to JSStringRelease.
JSStringRef toJSString(const QString &text)
{
    return JSStringCreateWithCharacters(reinterpret_cast<const JSChar *>(text.utf16()), size_t(text.size()));
}

// The string form of a value, or none when it has none (null, undefined, a throwing toString).
std::optional<QString> stringOf(JSContextRef context, JSValueRef value)
{
    // Tested before the conversion, which would otherwise yield the texts "undefined" and "null"
    // as if they were results.
    if (!value || JSValueIsUndefined(context, value) || JSValueIsNull(context, value))
        return std::nullopt;
    JSValueRef exception = nullptr;
    JSStringRef s = JSValueToStringCopy(context, value, &exception);
    if (!s)
        return std::nullopt;
    QString text = toQString(s);
    JSStringRelease(s);
    return text;
}

// One context with its queue of calls. `mutex` guards `tasks` and `stopping`; `group` and
// `context` are touched only on the host's own thread, and `folder` and `limit` are set before
// that thread starts, so these need no lock.
struct Host {
    QString folder;
    double limit = 20;
    std::thread::id threadID;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    JSContextGroupRef group = nullptr;
    JSGlobalContextRef context = nullptr;
    std::atomic<bool> timedOut{false};

    // The engine calls this when the time limit is reached; returning true ends the script. The
    // flag is how run() tells a timeout from an ordinary exception.
    static bool shouldTerminate(JSContextRef, void *data)
    {
        static_cast<Host *>(data)->timedOut = true;
        return true;
    }

    // A script that is absent, unreadable or throws is passed over silently; the gap shows later,
    // when run() cannot find the function a call names.
    void loadScripts()
    {
        for (const char *name : scriptNames) {
            const QString path = AppPaths::trustedScript(folder, QString::fromLatin1(name) + QStringLiteral(".js"));
            QFile f(path);
            if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            QString source = QString::fromUtf8(bytes);
            // Invalid bytes decode to replacement characters, which encode back to different
            // bytes, so the round trip exposes them.
            if (source.toUtf8() != bytes)
                continue; // not UTF-8
            JSStringRef script = toJSString(source);
            JSStringRef url = toJSString(QFileInfo(path).absoluteFilePath());
            JSEvaluateScript(context, script, nullptr, url, 1, nullptr);
            JSStringRelease(url);
            JSStringRelease(script);
        }
    }

    // Runs on the first call rather than at thread start, so that a failure to create the context
    // reaches a caller as a FormatError.
    void ensureContext()
    {
        if (context)
            return;
        group = JSContextGroupCreate();
        if (group)
            context = JSGlobalContextCreateInGroup(group, nullptr);
        if (!context)
            throw FormatError{L("No se pudo iniciar JavaScriptCore"), std::nullopt};
        // Set before anything is evaluated, so the prelude and the library scripts are bound by
        // the limit too.
        JSContextGroupSetExecutionTimeLimit(group, limit, &Host::shouldTerminate, this);
        // A bare JavaScriptCore context has none of these browser and Node names. Pointing them at
        // the global object lets a library that attaches its functions to one of them define
        // globals that `expression` can name.
        JSStringRef prelude = toJSString(QStringLiteral("var window = this; var global = this; var self = this;"));
        JSEvaluateScript(context, prelude, nullptr, nullptr, 1, nullptr);
        JSStringRelease(prelude);
        loadScripts();
        ++loads();
    }

    // One count for all hosts; atomic because host threads raise it while hostLoads() may read it
    // from another thread.
    static std::atomic<int> &loads()
    {
        static std::atomic<int> count{0};
        return count;
    }

    // The returned value is not yet protected from garbage collection; the caller must do that
    // before it creates the next one.
    JSValueRef argument(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::QString: {
            JSStringRef s = toJSString(value.toString());
            JSValueRef v = JSValueMakeString(context, s);
            JSStringRelease(s);
            return v;
        }
        case QMetaType::Bool: return JSValueMakeBoolean(context, value.toBool());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: return JSValueMakeNumber(context, value.toDouble());
        default: {
            // Lists and maps of options: through their JSON text.
            const QByteArray json = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
            JSStringRef s = toJSString(QString::fromUtf8(json));
            JSValueRef v = JSValueMakeFromJSONString(context, s);
            JSStringRelease(s);
            // A variant with no JSON document form gives an empty text, which does not parse, and
            // so arrives in the script as undefined.
            return v ? v : JSValueMakeUndefined(context);
        }
        }
    }

    // Evaluates `expression` to get a function, calls it with the converted arguments and returns
    // the result's text. Must run on the host's thread.
    QString run(const QString &expression, const QVariantList &arguments)
    {
        ensureContext();
        // Cleared after ensureContext(), so that neither an earlier call's timeout nor one during
        // script loading is charged to this call.
        timedOut = false;
        JSValueRef exception = nullptr;
        JSStringRef script = toJSString(expression);
        JSValueRef function = JSEvaluateScript(context, script, nullptr, nullptr, 1, &exception);
        JSStringRelease(script);
        // Comes before the test for a missing function: a terminated evaluation also returns null
        // and would be reported as a missing library.
        if (timedOut)
            throw FormatError{timeoutMessage(limit), std::nullopt};
        if (!function || JSValueIsUndefined(context, function))
            throw FormatError{L("Falta la biblioteca de formato (%1).").arg(expression) + AppPaths::missingResourceReason(), std::nullopt};
        JSObjectRef callee = JSValueToObject(context, function, nullptr);
        if (!callee || !JSObjectIsFunction(context, callee))
            throw FormatError{L("Falta la biblioteca de formato (%1).").arg(expression) + AppPaths::missingResourceReason(), std::nullopt};
        JSValueProtect(context, callee);
        std::vector<JSValueRef> values;
        values.reserve(size_t(arguments.size()));
        for (const QVariant &a : arguments) {
            values.push_back(argument(a));
            // The vector's storage is on the heap, where the collector does not look for
            // references; without protection, making a later argument could free an earlier one.
            JSValueProtect(context, values.back());
        }
        exception = nullptr;
        JSValueRef result = JSObjectCallAsFunction(context, callee, nullptr, values.size(), values.data(), &exception);
        // Both conversions may run a script's own toString, so they come before the values are
        // unprotected and before the timeout test below.
        std::optional<QString> text = stringOf(context, result);
        std::optional<QString> thrown = exception ? stringOf(context, exception) : std::nullopt;
        for (JSValueRef v : values)
            JSValueUnprotect(context, v);
        JSValueUnprotect(context, callee);
        // Tested before `exception`, since a terminated script reports an exception as well.
        if (timedOut)
            throw FormatError{timeoutMessage(limit), std::nullopt};
        if (exception)
            throw FormatError{thrown.value_or(L("Error de JavaScript")), std::nullopt};
        // Null or undefined came back; an empty string is a valid result and passes.
        if (!text)
            throw FormatError{L("El formateador no devolvió nada."), std::nullopt};
        return *text;
    }

    void loop()
    {
        threadID = std::this_thread::get_id();
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                // Tests the queue, not `stopping`: calls posted before the stop still run, and
                // their callers get an answer.
                if (tasks.empty())
                    break;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            // Runs with the lock released, so other callers can queue their calls meanwhile.
            task();
        }
        // The context and its virtual machine are never released: a stopped host is rare (a
        // stuck call, a new configuration), and tearing a virtual machine down runs code of the
        // engine that UBSan's type checks cannot follow (the library is built without RTTI).
    }

    void stop()
    {
        std::lock_guard lock(mutex);
        stopping = true;
        wake.notify_all();
    }
};

// What the next host is built from, and the current host, all under `mutex`. `host` is null before
// the first call and after a host is retired or the configuration changes. `folderSet` lets an
// empty folder count as a choice.
struct Settings {
    std::mutex mutex;
    std::shared_ptr<Host> host;
    QString folder;
    bool folderSet = false;
    double limit = 20;
};

Settings &settings()
{
    static Settings s;
    return s;
}

// Set only on a host's thread. call() uses it to run inline there, since queueing would make the
// thread wait for itself.
thread_local Host *currentHost = nullptr;

std::shared_ptr<Host> hostForCall()
{
    Settings &s = settings();
    // Held through the creation, so that two simultaneous first calls share one host.
    std::lock_guard lock(s.mutex);
    if (s.host)
        return s.host;
    auto host = std::make_shared<Host>();
    host->folder = s.folderSet ? s.folder : AppPaths::resourcesDir();
    host->limit = s.limit;
    // The thread keeps its host alive; it ends once the host is stopped and its queue drained.
    std::thread([host] {
        currentHost = host.get();
        host->loop();
    }).detach();
    s.host = host;
    return host;
}

void retire(const std::shared_ptr<Host> &host)
{
    Settings &s = settings();
    {
        std::lock_guard lock(s.mutex);
        // Another caller may have retired this host already and a new one taken its place; that
        // one must stay.
        if (s.host == host)
            s.host.reset();
    }
    host->stop();
}

} // namespace

namespace CodeFormatter {

QString call(const QString &expression, const QVariantList &arguments)
{
    if (currentHost)
        return currentHost->run(expression, arguments);
    std::shared_ptr<Host> host = hostForCall();
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::variant<std::monostate, QString, FormatError> value;
    };
    // Shared with the task, because a caller that gives up leaves while the task may still finish
    // and write here.
    auto outcome = std::make_shared<Outcome>();
    {
        std::lock_guard lock(host->mutex);
        // The host is captured as a plain pointer, since a shared one in its own queue would form
        // a cycle; the thread running the task keeps the host alive.
        host->tasks.push_back([host = host.get(), outcome, expression, arguments] {
            std::variant<std::monostate, QString, FormatError> value;
            try {
                value = host->run(expression, arguments);
            } catch (const FormatError &e) {
                value = e;
            }
            std::lock_guard lock(outcome->mutex);
            outcome->value = std::move(value);
            outcome->finished = true;
            outcome->done.notify_all();
        });
        host->wake.notify_all();
    }
    std::unique_lock lock(outcome->mutex);
    // Counted from posting, so time spent queued behind other calls is included. With the default
    // limit of 20 the wait is 30 seconds.
    const auto patience = std::chrono::duration<double>(host->limit + abandonGraceSeconds);
    if (!outcome->done.wait_for(lock, patience, [&] { return outcome->finished; })) {
        retire(host);
        throw FormatError{timeoutMessage(host->limit), std::nullopt};
    }
    if (auto *e = std::get_if<FormatError>(&outcome->value))
        throw *e;
    return std::get<QString>(outcome->value);
}

// Calls already queued finish on the old host with its old folder and limit. The old host is
// stopped after the settings lock is released, so the two locks are never held together.
void configureHost(const QString &scriptFolder, double timeLimitSeconds)
{
    std::shared_ptr<Host> old;
    {
        Settings &s = settings();
        std::lock_guard lock(s.mutex);
        s.folder = scriptFolder;
        s.folderSet = true;
        s.limit = timeLimitSeconds;
        old = std::move(s.host);
    }
    if (old)
        old->stop();
}

int hostLoads()
{
    return Host::loads();
}

}
