/*
 * Holds the one table of commands that the front end looks up by name and lists in usage. Each
 * entry gives the name, the usage line, the handler, a one-line summary and the detailed option
 * text. print_usage walks the table in order, print_command_help shows one entry, and run calls
 * the entry's handler with the parsed context.
 */
#include "cli/cli.h"
#include "cli/commands/commands.h"

namespace mirvane::cli {

const std::vector<Command>& commands()
{
    // Built once, on the first call, and kept for the program's life. The entries' order is the
    // order of the usage list. Each details text ends with a newline because print_command_help
    // writes it as is, while summaries get their newline added when printed.
    static const std::vector<Command> table = {
        {"messages", "[--template] [--language NAME]", run_messages,
         "Print the message table as a complete language file.",
         "  --language NAME  the texts as loaded for NAME from LANGUAGE (default: the built-in English)\n"
         "  --template       only the indices that hold text, each after a /#/ line naming where it is shown\n"},
        {"check", "[--format text|junit] PROJECT_DIR...", run_check,
         "Load each project's files as the dialogs do and run their checks in the dialogs' order.",
         "  PROJECT_DIR      a project folder; several are checked one after the other\n"
         "  --format text    print the first failure's message as the dialog shows it, or OK (default);\n"
         "                   with several folders each line begins with the folder\n"
         "  --format junit   print a JUnit XML report: one test suite per project, one test case per\n"
         "                   file checked\n"
         "exit 1 when a check fails, 2 when a folder is missing or a file cannot be read\n"},
        {"eds-connections", "FILE.eds", run_eds_connections,
         "Print each connection of an EDS file that decodes: the nine cells of the chooser's row.",
         "  FILE.eds         the EDS file; \"-\" reads standard input\n"
         "exit 1 when no connection decodes\n"},
        {"generate", "mib|gsdml|gsd|canopen-eds PROJECT_DIR -o FILE [--now \"YYYY-MM-DD HH:MM\"] [--user-part TEXT]",
         run_generate, "Write a device description of the project, as the hidden generator buttons do.",
         "  mib|gsdml|gsd|canopen-eds  SNMP MIB, PROFINET GSDML, PROFIBUS GSD or CANopen EDS\n"
         "  -o FILE          the file to write; \"-\" writes to standard output; for gsdml an existing\n"
         "                   folder gets the composed GSDML file name\n"
         "  --now \"YYYY-MM-DD HH:MM\"  the date and time in the GSDML file name and the EDS (default: now)\n"
         "  --user-part TEXT the user part of the GSDML file name\n"},
        {"build-image", "[--format text|junit] PROJECT_DIR [-o FILE]", run_build_image,
         "Build the project's configuration image as Step 4 does.",
         "  -o FILE          the file to write (default: PROJECT_DIR/bin/bank.bin); \"-\" writes to\n"
         "                   standard output\n"
         "  --format junit   print a JUnit XML report with one test case for the image\n"
         "exit 2 when a project file is not well-formed (nothing is written)\n"},
        {"dump-image", "FILE", run_dump_image, "Print the fields of a configuration image and each used slave entry.",
         "  FILE             the image (bank.bin); \"-\" reads standard input\n"
         "exit 1 for a size other than 2368 bytes or a wrong checksum\n"},
        {"write-job", "PROJECT_DIR --ip A.B.C.D [--option 0|1|2] [--read-back 0|1]", run_write_job,
         "Write the update tool's job file Ethernet_Update.xml into the base folder.",
         "  --ip A.B.C.D     the device's address\n"
         "  --option N       0 firmware + configuration (default), 1 firmware, 2 configuration\n"
         "  --read-back N    1 reads the memory back after writing (default), 0 does not\n"},
        {"map", "PROJECT_DIR [--format tsv|csv]", run_map,
         "Print where each used slave's bytes lie in the DeviceNet data (the I/O list).",
         "  --format tsv|csv the list's format (default: tsv)\n"
         "exit 1 when a total is above its limit (the slave table check's message on standard error)\n"},
        {"report", "PROJECT_DIR -o FILE.html", run_report, "Write the project report as one self-contained HTML file.",
         "  -o FILE.html     the file to write; \"-\" writes to standard output\n"},
        {"preflight", "PROJECT_DIR [--row N] [--timeout MS] [--format text|tsv]", run_preflight,
         "Check over the network each slave the configuration image would poll.",
         "  --row N          only that row of the slave table\n"
         "  --timeout MS     the time each slave may take (default: 3000 ms)\n"
         "  --format text    identity, sizes, each step and its time (default)\n"
         "  --format tsv     one line per slave: row, ip, verdict, status, detail\n"
         "exit 0 when every slave is ok or warn, 1 otherwise\n"},
    };
    // Returns a reference to the static table, so pointers taken by the lookup stay valid.
    return table;
}

} // namespace mirvane::cli
