// SPDX-License-Identifier: MIT
// A session manager (XSMP over ICE, through libSM) that a test script drives line by line,
// as a desktop's session manager drives its clients at a checkpoint or a log-off.
//
// Writes "listening <SESSION_MANAGER value>" once clients may connect, then one line per
// thing a client does: "registered <id>", "done <success 0|1>", "interact-request",
// "interact-done <cancel 0|1>", "phase2-request", "save-request", "closed" (the client
// said goodbye) and "lost" (its connection broke). Reads commands, one a line, for the last client:
//   save <local|global|both> <shutdown 0|1> <none|errors|any> <fast 0|1>
//   die | cancel | complete
// Interaction and phase 2 are granted at once. Clients connect through the local socket.
// The callbacks leave unnamed the parameters libSM passes that they do not use.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

enum { MaxListeners = 8 };

static SmsConn client = nullptr;
static IceConn clientIce = nullptr;

static void Say(const char *format, const char *text)
{
    printf(format, text);
    putchar('\n');
    fflush(stdout);
}

static Status RegisterClient(SmsConn conn, SmPointer, char *previousId)
{
    free(previousId);
    char *id = SmsGenerateClientID(conn);
    if (!id)
        return 0;
    const Status status = SmsRegisterClientReply(conn, id);
    Say("registered %s", id);
    free(id);
    return status;
}

static void InteractRequest(SmsConn conn, SmPointer, int)
{
    Say("%s", "interact-request");
    SmsInteract(conn);
}

static void InteractDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    Say("interact-done %s", cancelShutdown ? "1" : "0");
}

static void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{
    Say("%s", "save-request");
}

static void Phase2Request(SmsConn conn, SmPointer)
{
    Say("%s", "phase2-request");
    SmsSaveYourselfPhase2(conn);
}

static void SaveYourselfDone(SmsConn, SmPointer, Bool success)
{
    Say("done %s", success ? "1" : "0");
}

static void Forget(void)
{
    if (client)
        SmsCleanUp(client);
    if (clientIce) {
        IceSetShutdownNegotiation(clientIce, False);
        IceCloseConnection(clientIce);
    }
    client = nullptr;
    clientIce = nullptr;
}

static void CloseConnection(SmsConn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    Say("%s", "closed");
    Forget();
}

static void SetProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    free(properties);
}

static void DeleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

static void GetProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

static Status NewClient(SmsConn conn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    client = conn;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = Phase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    return 1;
}

// Clients of this machine find us through SESSION_MANAGER; they need no ICE authority file.
static Bool LocalHost(char *hostName)
{
    return hostName && strncmp(hostName, "local/", 6) == 0;
}

// The default handler ends the process when a client's connection breaks.
static void IgnoreIOError(IceConn) { }

static int Lookup(const char *word, const char *const *words, int count)
{
    for (int i = 0; i < count; ++i) {
        if (strcmp(word, words[i]) == 0)
            return i;
    }
    return -1;
}

static void Command(char *line)
{
    static const char *const saveTypes[] = {"global", "local", "both"}; // SmSaveGlobal = 0, Local, Both
    static const char *const styles[] = {"none", "errors", "any"};      // SmInteractStyleNone = 0, Errors, Any
    char type[16], style[16];
    int shutdown, fast;
    if (!client) {
        Say("error %s", "no client");
    } else if (sscanf(line, "save %15s %d %15s %d", type, &shutdown, style, &fast) == 4
        && Lookup(type, saveTypes, 3) >= 0 && Lookup(style, styles, 3) >= 0) {
        SmsSaveYourself(client, Lookup(type, saveTypes, 3), shutdown != 0, Lookup(style, styles, 3), fast != 0);
    } else if (strcmp(line, "die") == 0) {
        SmsDie(client);
    } else if (strcmp(line, "cancel") == 0) {
        SmsShutdownCancelled(client);
    } else if (strcmp(line, "complete") == 0) {
        SmsSaveComplete(client);
    } else {
        Say("error unknown command: %s", line);
    }
}

int main(void)
{
    char error[256] = "";
    if (!SmsInitialize("blackbody-tests", "1.0", NewClient, nullptr, LocalHost, sizeof error, error)) {
        fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    IceSetIOErrorHandler(IgnoreIOError);
    int listenerCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
        fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    if (listenerCount > MaxListeners)
        listenerCount = MaxListeners;
    for (int i = 0; i < listenerCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], LocalHost);
    char *ids = IceComposeNetworkIdList(listenerCount, listeners);
    Say("listening %s", ids);
    free(ids);

    char line[256];
    for (;;) {
        pollfd fds[MaxListeners + 2] = {};
        int count = 0;
        fds[count++].fd = 0;
        for (int i = 0; i < listenerCount; ++i)
            fds[count++].fd = IceGetListenConnectionNumber(listeners[i]);
        if (clientIce)
            fds[count++].fd = IceConnectionNumber(clientIce);
        for (int i = 0; i < count; ++i)
            fds[i].events = POLLIN;
        if (poll(fds, count, -1) < 0)
            continue;
        if (fds[0].revents) {
            if (!fgets(line, sizeof line, stdin))
                break; // the test is done with us
            line[strcspn(line, "\n")] = '\0';
            Command(line);
        }
        for (int i = 0; i < listenerCount; ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            if (conn && status == IceAcceptSuccess) {
                Forget();
                clientIce = conn;
            }
        }
        if (clientIce && count == listenerCount + 2 && fds[count - 1].revents) {
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError) {
                Say("%s", "lost");
                Forget();
            }
        }
    }
    Forget();
    IceFreeListenObjs(listenerCount, listeners);
    return 0;
}
