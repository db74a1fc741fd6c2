// Records every call of a placeholder operation (its name and first
// argument) while it is alive, in order.
#pragma once

#include <string>
#include <vector>

#include "world/pending.h"

struct PendingCall {
    std::string operation;
    int arg;
};

class PendingRecorder {
public:
    PendingRecorder() {
        calls().clear();
        set_pending_observer(&PendingRecorder::record);
    }
    ~PendingRecorder() { set_pending_observer(nullptr); }
    PendingRecorder(const PendingRecorder&) = delete;
    PendingRecorder& operator=(const PendingRecorder&) = delete;

    static std::vector<PendingCall>& calls() {
        static std::vector<PendingCall> list;
        return list;
    }
    // Position of the first call of the operation with the argument (any
    // argument when arg is kAnyArg), or -1.
    static constexpr int kAnyArg = -2;
    static int position(const std::string& operation, int arg = kAnyArg) {
        for (std::size_t i = 0; i < calls().size(); ++i) {
            if (calls()[i].operation == operation && (arg == kAnyArg || calls()[i].arg == arg))
                return int(i);
        }
        return -1;
    }
    // Calls of the operation (with the argument, unless kAnyArg).
    static int count(const std::string& operation, int arg = kAnyArg) {
        int n = 0;
        for (const PendingCall& c : calls())
            n += c.operation == operation && (arg == kAnyArg || c.arg == arg);
        return n;
    }

private:
    static void record(const char* operation, int arg) { calls().push_back({operation, arg}); }
};
