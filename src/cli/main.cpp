#include "cli/Commands.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view USAGE =
    "Usage: pagestead-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  info FILE.vgx             print the project as JSON, whatever its format\n"
    "  convert IN.vgx OUT.vgx    read a project of any format, save it in the current format\n"
    "  import IN.json OUT.vgx    make a project file from its JSON form\n"
    "  export IN.vgx OUT.json    write the JSON form of a project to a file\n";

int BadArguments(const std::string& problem)
{
    std::cerr << "pagestead-cli: " << problem << "\n\n" << USAGE;
    return pagestead::cli::EXIT_BAD_ARGUMENTS;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace cli = pagestead::cli;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return BadArguments("no command given");
    const std::string& command = args[0];
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << USAGE;
        return cli::EXIT_DONE;
    }

    struct Command {
        std::string_view name;
        std::size_t arguments;
    };
    static constexpr Command COMMANDS[] = {{"info", 1}, {"convert", 2}, {"import", 2}, {"export", 2}};
    const Command* found = nullptr;
    for (const auto& c : COMMANDS) {
        if (c.name == command)
            found = &c;
    }
    if (!found)
        return BadArguments("unknown command '" + command + "'");
    if (args.size() - 1 != found->arguments)
        return BadArguments("'" + command + "' takes " + std::to_string(found->arguments) + " argument" +
                            (found->arguments == 1 ? "" : "s"));

    try {
        if (command == "info")
            return cli::Info(args[1], std::cout, std::cerr);
        if (command == "convert")
            return cli::Convert(args[1], args[2], std::cerr);
        if (command == "import")
            return cli::Import(args[1], args[2], std::cerr);
        return cli::Export(args[1], args[2], std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "pagestead-cli: " << command << " failed: " << e.what() << '\n';
        return cli::EXIT_FAILED;
    }
}
