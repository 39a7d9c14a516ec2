/*
 * Takes a plug-in editor through opening, showing, losing its host window and closing, running
 * audio blocks between the steps. The result is one printed line plus an exit code, and "lived"
 * comes last, so a process that dies on the way never prints it.
 */
#include "BareDisplayProbe.h"

#include "SdkHostWithSynth.h"
#include "X11TestInput.h"

#include <cstring>
#include <iostream>

int runBareDisplayProbe (const char* mode)
{
    const auto ownHandler = std::strcmp (mode, "own handler") == 0;
    const auto fail = [] (const char* what)
    {
        std::cout << what << std::endl;
        return 1;
    };
    if (ownHandler)
        X11TestInput::installHostErrorHandler();
    {
        // The inner scope destroys the instance before the final handler checks, so they cover its
        // teardown too.
        SdkHostWithSynth instance;
        if (instance.host.getLoadError().isNotEmpty())
            return fail (instance.host.getLoadError().toRawUTF8());
        if (! instance.host.openEditor())
            return fail ("the editor did not attach");
        if (! instance.runBlocksUntil ([] { return X11TestInput::windowDepthAt (640, 512) >= 2; }))
            return fail ("the editor's window never showed");
        for (int block = 0; block < 20; ++block)
            instance.runBlock();
        if (ownHandler)
        {
            // Only the increase counts, since errors may already have been recorded on the host's
            // connections.
            const auto before = X11TestInput::hostErrorsSeen().onTheHostsConnections;
            X11TestInput::makeAnErrorOfTheHosts();
            if (X11TestInput::hostErrorsSeen().onTheHostsConnections != before + 1)
                return fail ("an error of the host's own never reached the host's handler");
        }
        // The window must go before closeEditor, as this order is what the probe exercises.
        instance.host.destroyEditorWindow();
        for (int block = 0; block < 20; ++block)
            instance.runBlock();
        instance.host.closeEditor();
        for (int block = 0; block < 20; ++block)
            instance.runBlock();
    }
    if (ownHandler)
    {
        // This count is read once at the end and so covers the whole run.
        if (X11TestInput::hostErrorsSeen().onOtherConnections != 0)
            return fail ("an error of Orvane's window reached the host's handler");
        if (! X11TestInput::hostErrorHandlerIsInstalled())
            return fail ("the host's handler was no longer installed once the plug-in had gone");
    }
    std::cout << "lived" << std::endl;
    return 0;
}
