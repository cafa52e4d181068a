/*
 * Declares the entry point of every command. Each has the CommandFunction signature, so it can
 * fill a Command's run field. It takes the shared Context and the arguments after the command
 * name, and returns kExitOk, kExitFailed or kExitUsage.
 */
#pragma once

#include "cli/commands/command.h"

// One function per command, each in its own file in this folder.
namespace mirvane::cli {

int run_messages(Context& ctx, const std::vector<std::string>& args);
int run_check(Context& ctx, const std::vector<std::string>& args);
int run_eds_connections(Context& ctx, const std::vector<std::string>& args);
int run_generate(Context& ctx, const std::vector<std::string>& args);
int run_build_image(Context& ctx, const std::vector<std::string>& args);
int run_dump_image(Context& ctx, const std::vector<std::string>& args);
int run_write_job(Context& ctx, const std::vector<std::string>& args);
int run_map(Context& ctx, const std::vector<std::string>& args);
int run_report(Context& ctx, const std::vector<std::string>& args);
int run_preflight(Context& ctx, const std::vector<std::string>& args);

} // namespace mirvane::cli
